// The trace's memory, shared by its recorder and its writer.
#pragma once

#include "common/thread_trace.h"

namespace thread_trace {

// The last calls of each thread; deep enough to reach back past a start's or an
// exit's handful of calls.
constexpr LONG kDepth = 48;

struct Entry {
    DWORD begin;  // tick count
    DWORD end;    // tick count, once ended
    Call call;
    bool open;
    HWND window;
    DWORD process;  // the window's, read when the call began
    uintptr_t value;
    intptr_t result;
};

struct LaneRecord {
    DWORD threadId;
    LONG count;  // entries ever begun; the newest is at (count - 1) % kDepth
    Entry entries[kDepth];
};

extern LaneRecord g_lanes[static_cast<int>(Lane::kCount)];
extern DWORD g_startTick;

}  // namespace thread_trace
