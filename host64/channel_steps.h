// What the host does with one record message: every check of the channel
// (common/host_channel.h) as one table.
#pragma once

#include <cstdint>

enum class ChannelState { kAwaitingHook, kHooked, kEnded };
enum class ChannelAction { kReject, kSetHook, kSetData, kSetExcludedPrograms, kSetProgramRules, kQueryEngine, kEnd };

struct ChannelStep {
    ChannelAction action;
    ChannelState next;
};

// fromTolvani: the window the message names as its sender (wParam) belongs to
// TOLVANI's process. `data` is read only within its `size` bytes. A rejected message
// leaves the state as it was.
ChannelStep NextChannelStep(ChannelState state, bool fromTolvani, uintptr_t command, const void* data, uint32_t size);
