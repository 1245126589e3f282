#include "channel_steps.h"

#include "common/host_channel.h"

namespace {

// The sizes a command's data may have: from minSize to maxSize, whole units of
// `unit` bytes, and with `zeroTerminated` a unit of zero bytes among them.
struct DataShape {
    uint32_t minSize;
    uint32_t maxSize;
    uint32_t unit;
    bool zeroTerminated;
};

constexpr DataShape kRecord = {kHostRecordSize, kHostRecordSize, 1, false};
constexpr DataShape kNoData = {0, 0, 1, false};
constexpr DataShape kList = {2, kHostExcludedProgramsMaxSize, 2, true};
constexpr DataShape kProcessId = {4, 4, 1, false};

struct ChannelTransition {
    ChannelState state;
    HostCommand command;
    DataShape shape;
    ChannelAction action;
    ChannelState next;
};

// The first record hooks and every later one is new data, a second hook record
// included; data before the hook and anything after the end are refused. The list
// and the program rules are taken before the hook as after it, and change no state.
const ChannelTransition kTransitions[] = {
    {ChannelState::kAwaitingHook, HostCommand::kHook, kRecord, ChannelAction::kSetHook, ChannelState::kHooked},
    {ChannelState::kHooked, HostCommand::kHook, kRecord, ChannelAction::kSetData, ChannelState::kHooked},
    {ChannelState::kHooked, HostCommand::kData, kRecord, ChannelAction::kSetData, ChannelState::kHooked},
    {ChannelState::kAwaitingHook, HostCommand::kExcludedPrograms, kList, ChannelAction::kSetExcludedPrograms,
     ChannelState::kAwaitingHook},
    {ChannelState::kHooked, HostCommand::kExcludedPrograms, kList, ChannelAction::kSetExcludedPrograms,
     ChannelState::kHooked},
    {ChannelState::kAwaitingHook, HostCommand::kProgramRules, kList, ChannelAction::kSetProgramRules,
     ChannelState::kAwaitingHook},
    {ChannelState::kHooked, HostCommand::kProgramRules, kList, ChannelAction::kSetProgramRules, ChannelState::kHooked},
    {ChannelState::kHooked, HostCommand::kEngineQuery, kProcessId, ChannelAction::kQueryEngine, ChannelState::kHooked},
    {ChannelState::kAwaitingHook, HostCommand::kUnhook, kNoData, ChannelAction::kEnd, ChannelState::kEnded},
    {ChannelState::kHooked, HostCommand::kUnhook, kNoData, ChannelAction::kEnd, ChannelState::kEnded},
};

// Byte by byte: the data has no alignment of its own.
bool HoldsZeroUnit(const void* data, uint32_t size, uint32_t unit) {
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    for (uint32_t at = 0; at + unit <= size; at += unit) {
        uint32_t zeros = 0;
        while (zeros < unit && bytes[at + zeros] == 0) ++zeros;
        if (zeros == unit) return true;
    }
    return false;
}

bool Fits(const DataShape& shape, const void* data, uint32_t size) {
    if (size < shape.minSize || size > shape.maxSize || size % shape.unit != 0) return false;
    return !shape.zeroTerminated || (data != nullptr && HoldsZeroUnit(data, size, shape.unit));
}

}  // namespace

ChannelStep NextChannelStep(ChannelState state, bool fromTolvani, uintptr_t command, const void* data, uint32_t size) {
    if (fromTolvani) {
        for (const ChannelTransition& row : kTransitions) {
            if (row.state == state && static_cast<uintptr_t>(row.command) == command && Fits(row.shape, data, size))
                return ChannelStep{row.action, row.next};
        }
    }
    return ChannelStep{ChannelAction::kReject, state};
}
