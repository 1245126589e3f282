#include "common/thread_trace.h"

#include "common/thread_trace_lanes.h"

namespace thread_trace {

bool g_on = false;
LaneRecord g_lanes[static_cast<int>(Lane::kCount)];
DWORD g_startTick = 0;

namespace {

constexpr int kLanes = static_cast<int>(Lane::kCount);

int LaneOfThisThread() {
    const DWORD thread = GetCurrentThreadId();
    for (int lane = 0; lane < static_cast<int>(Lane::kCount); ++lane) {
        if (g_lanes[lane].threadId == thread) return lane;
    }
    return -1;
}

}  // namespace

void NameThisThread(Lane lane) {
    if (On()) g_lanes[static_cast<int>(lane)].threadId = GetCurrentThreadId();
}

int BeginEntry(Call call, HWND window, uintptr_t value) {
    const int lane = LaneOfThisThread();
    if (lane < 0) return -1;
    LaneRecord& record = g_lanes[lane];
    const LONG sequence = record.count;
    Entry& entry = record.entries[sequence % kDepth];
    entry.open = false;
    entry.begin = GetTickCount();
    entry.end = entry.begin;
    entry.call = call;
    entry.window = window;
    entry.process = 0;
    if (window) GetWindowThreadProcessId(window, &entry.process);
    entry.value = value;
    entry.result = 0;
    entry.open = true;
    InterlockedIncrement(&record.count);
    return static_cast<int>(sequence) * kLanes + lane;
}

// An entry that newer ones have pushed out of the ring is not there to end.
void EndEntry(int number, intptr_t result) {
    if (number < 0) return;
    LaneRecord& record = g_lanes[number % kLanes];
    const LONG sequence = number / kLanes;
    if (record.count - sequence > kDepth) return;
    Entry& entry = record.entries[sequence % kDepth];
    entry.result = result;
    entry.end = GetTickCount();
    entry.open = false;
}

}  // namespace thread_trace
