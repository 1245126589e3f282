#include "channel_steps.h"

#include <gtest/gtest.h>

#include <string>

#include "common/host_channel.h"

namespace {

using A = ChannelAction;
using S = ChannelState;

constexpr uintptr_t kHook = static_cast<uintptr_t>(HostCommand::kHook);
constexpr uintptr_t kData = static_cast<uintptr_t>(HostCommand::kData);
constexpr uintptr_t kUnhook = static_cast<uintptr_t>(HostCommand::kUnhook);
constexpr uintptr_t kExcluded = static_cast<uintptr_t>(HostCommand::kExcludedPrograms);
constexpr uintptr_t kRules = static_cast<uintptr_t>(HostCommand::kProgramRules);

// Data of no zero byte, as long as any case asks, so that a size alone decides.
const std::string kFilled(16384, 'x');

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
    {"an unknown command", S::kHooked, true, 6, 76, A::kReject, S::kHooked},
    {"a list the size of a record with no zero", S::kHooked, true, kExcluded, 76, A::kReject, S::kHooked},
    {"rules the size of a record with no zero", S::kAwaitingHook, true, kRules, 76, A::kReject, S::kAwaitingHook},
    {"hook's code in the low half of a wider word", S::kAwaitingHook, true,
     static_cast<uintptr_t>(UINTPTR_MAX - UINT32_MAX) | kHook, 76, A::kReject, S::kAwaitingHook},
    {"a record after the end", S::kEnded, true, kData, 76, A::kReject, S::kEnded},
    {"a hook after the end", S::kEnded, true, kHook, 76, A::kReject, S::kEnded},
    {"a second unhook", S::kEnded, true, kUnhook, 0, A::kReject, S::kEnded},
};

TEST(ChannelSteps, EachMessageIsTakenOrRefusedByStateSenderCommandAndSize) {
    for (const StepCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const ChannelStep step = NextChannelStep(c.state, c.fromTolvani, c.command, kFilled.data(), c.size);
        EXPECT_EQ(step.action, c.action);
        EXPECT_EQ(step.next, c.next);
    }
}

// UTF-16 little-endian bytes of ASCII `text`, then `zeros` zero characters.
std::string Utf16(const std::string& text, int zeros = 1) {
    std::string bytes;
    for (char c : text) bytes += std::string{c, '\0'};
    return bytes + std::string(2 * zeros, '\0');
}

struct ListCase {
    const char* what;
    S state;
    bool fromTolvani;
    std::string bytes;
    A action;
    S next;
};

// The excluded programs and the program rules alike, each to its own engine call.
TEST(ChannelSteps, AListOrRulesAreTakenInEitherStateWhenEvenBoundedAndEndedInAZero) {
    const std::string longest = Utf16(std::string(kExcludedProgramsCapacity, 'a'));
    const ListCase cases[] = {
        {"a list before the hook", S::kAwaitingHook, true, Utf16("a.exe|b.exe"), A::kSetExcludedPrograms,
         S::kAwaitingHook},
        {"a list after the hook", S::kHooked, true, Utf16("a.exe"), A::kSetExcludedPrograms, S::kHooked},
        {"the empty list", S::kHooked, true, Utf16(""), A::kSetExcludedPrograms, S::kHooked},
        {"the longest list", S::kHooked, true, longest, A::kSetExcludedPrograms, S::kHooked},
        {"a zero before the end", S::kHooked, true, Utf16("a", 1) + Utf16("b", 0), A::kSetExcludedPrograms, S::kHooked},
        {"one character longer", S::kHooked, true, Utf16(std::string(kExcludedProgramsCapacity + 1, 'a')), A::kReject,
         S::kHooked},
        {"the longest list with a second zero", S::kHooked, true, longest + std::string(2, '\0'), A::kReject,
         S::kHooked},
        {"an odd size", S::kHooked, true, Utf16("a.exe") + 'x', A::kReject, S::kHooked},
        {"one byte", S::kAwaitingHook, true, std::string(1, '\0'), A::kReject, S::kAwaitingHook},
        {"no zero", S::kHooked, true, Utf16("a.exe", 0), A::kReject, S::kHooked},
        {"zero bytes astride two characters", S::kHooked, true, std::string("a\0\0b", 4), A::kReject, S::kHooked},
        {"no bytes", S::kHooked, true, "", A::kReject, S::kHooked},
        {"from another process", S::kHooked, false, Utf16("a.exe"), A::kReject, S::kHooked},
        {"after the end", S::kEnded, true, Utf16("a.exe"), A::kReject, S::kEnded},
    };
    const struct {
        uintptr_t command;
        A taken;
    } commands[] = {{kExcluded, A::kSetExcludedPrograms}, {kRules, A::kSetProgramRules}};
    for (const auto& command : commands) {
        for (const ListCase& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(command.command);
            const ChannelStep step = NextChannelStep(c.state, c.fromTolvani, command.command, c.bytes.data(),
                                                     static_cast<uint32_t>(c.bytes.size()));
            EXPECT_EQ(step.action, c.action == A::kReject ? A::kReject : command.taken);
            EXPECT_EQ(step.next, c.next);
        }
    }
}

// The zero must lie within the size given, whatever the bytes beyond it hold.
TEST(ChannelSteps, AListIsReadNoFurtherThanItsSize) {
    const std::string bytes = Utf16("a.exe");
    const uint32_t withoutZero = static_cast<uint32_t>(bytes.size() - 2);
    EXPECT_EQ(NextChannelStep(S::kHooked, true, kExcluded, bytes.data(), withoutZero).action, A::kReject);
    EXPECT_EQ(NextChannelStep(S::kHooked, true, kExcluded, nullptr, 12).action, A::kReject);
}

}  // namespace
