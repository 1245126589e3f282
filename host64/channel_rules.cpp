#include "channel_rules.h"

#include "host_channel.h"

namespace {

struct ChannelRule {
    ChannelState state;
    HostCommand command;
    uint32_t size;
    ChannelAction action;
    ChannelState next;
};

// The first record hooks and every later one is new data, a second hook record
// included; data before the hook and anything after the end are refused.
const ChannelRule kRules[] = {
    {ChannelState::kAwaitingHook, HostCommand::kHook, kHostRecordSize, ChannelAction::kSetHook, ChannelState::kHooked},
    {ChannelState::kHooked, HostCommand::kHook, kHostRecordSize, ChannelAction::kSetData, ChannelState::kHooked},
    {ChannelState::kHooked, HostCommand::kData, kHostRecordSize, ChannelAction::kSetData, ChannelState::kHooked},
    {ChannelState::kAwaitingHook, HostCommand::kUnhook, 0, ChannelAction::kEnd, ChannelState::kEnded},
    {ChannelState::kHooked, HostCommand::kUnhook, 0, ChannelAction::kEnd, ChannelState::kEnded},
};

}  // namespace

ChannelStep NextChannelStep(ChannelState state, bool fromTolvani, uintptr_t command, uint32_t size) {
    if (fromTolvani) {
        for (const ChannelRule& rule : kRules) {
            if (rule.state == state && static_cast<uintptr_t>(rule.command) == command && rule.size == size)
                return ChannelStep{rule.action, rule.next};
        }
    }
    return ChannelStep{ChannelAction::kReject, state};
}
