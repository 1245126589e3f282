#include "channel_rules.h"

#include <gtest/gtest.h>

#include "host_channel.h"

namespace {

using A = ChannelAction;
using S = ChannelState;

constexpr uintptr_t kHook = static_cast<uintptr_t>(HostCommand::kHook);
constexpr uintptr_t kData = static_cast<uintptr_t>(HostCommand::kData);
constexpr uintptr_t kUnhook = static_cast<uintptr_t>(HostCommand::kUnhook);

struct StepCase {
    const char* what;
    S state;
    bool fromTolvani;
    uintptr_t command;
    uint32_t size;
    A action;
    S next;
};

const StepCase kCases[] = {
    {"the first record hooks", S::kAwaitingHook, true, kHook, 76, A::kSetHook, S::kHooked},
    {"a later record is data", S::kHooked, true, kData, 76, A::kSetData, S::kHooked},
    {"a second hook record is data", S::kHooked, true, kHook, 76, A::kSetData, S::kHooked},
    {"unhook after the hook ends", S::kHooked, true, kUnhook, 0, A::kEnd, S::kEnded},
    {"unhook before any hook ends", S::kAwaitingHook, true, kUnhook, 0, A::kEnd, S::kEnded},

    {"data before the hook", S::kAwaitingHook, true, kData, 76, A::kReject, S::kAwaitingHook},
    {"hook from another process", S::kAwaitingHook, false, kHook, 76, A::kReject, S::kAwaitingHook},
    {"data from another process", S::kHooked, false, kData, 76, A::kReject, S::kHooked},
    {"unhook from another process", S::kHooked, false, kUnhook, 0, A::kReject, S::kHooked},
    {"a record one byte short", S::kAwaitingHook, true, kHook, 75, A::kReject, S::kAwaitingHook},
    {"a record one byte long", S::kHooked, true, kData, 77, A::kReject, S::kHooked},
    {"a record of no bytes", S::kHooked, true, kData, 0, A::kReject, S::kHooked},
    {"a 64-bit record size", S::kHooked, true, kData, 104, A::kReject, S::kHooked},
    {"unhook carrying a record", S::kHooked, true, kUnhook, 76, A::kReject, S::kHooked},
    {"command zero", S::kAwaitingHook, true, 0, 76, A::kReject, S::kAwaitingHook},
    {"an unknown command", S::kHooked, true, 4, 76, A::kReject, S::kHooked},
    {"hook's code in the low half of a wider word", S::kAwaitingHook, true,
     static_cast<uintptr_t>(UINTPTR_MAX - UINT32_MAX) | kHook, 76, A::kReject, S::kAwaitingHook},
    {"a record after the end", S::kEnded, true, kData, 76, A::kReject, S::kEnded},
    {"a hook after the end", S::kEnded, true, kHook, 76, A::kReject, S::kEnded},
    {"a second unhook", S::kEnded, true, kUnhook, 0, A::kReject, S::kEnded},
};

TEST(ChannelRules, EachMessageIsTakenOrRefusedByStateSenderCommandAndSize) {
    for (const StepCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const ChannelStep step = NextChannelStep(c.state, c.fromTolvani, c.command, c.size);
        EXPECT_EQ(step.action, c.action);
        EXPECT_EQ(step.next, c.next);
    }
}

}  // namespace
