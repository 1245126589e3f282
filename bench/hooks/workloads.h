// The operations the benchmark times, each on windows made once for the whole run.
#pragma once

#include <windows.h>

struct BenchWindows {
    HWND plain;  // a visible top-level window of a class of its own
    HWND list;   // a visible report-view list view inside it
};

// `listExStyle` is given to the list view, so that ZARVO's paint rule finds it matching.
BenchWindows createBenchWindows(DWORD listExStyle);

struct Workload {
    const char* name;
    int iterations;    // per timing, enough for some milliseconds under hooks
    double targetRatio;  // wanted median c/b
    void (*run)(const BenchWindows& windows);
};

constexpr int kWorkloadCount = 5;
extern const Workload kWorkloads[kWorkloadCount];

// Handles whatever is queued, such as the repaint that ZARVOSetHook asks for.
void drainMessages();
