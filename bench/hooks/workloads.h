// The operations the benchmark times, each on targets made once for the whole run.
#pragma once

#include <windows.h>

#include <string>

struct BenchTargets {
    HWND plain;                      // a visible top-level window of a class of its own
    HWND list;                       // a visible report-view list view inside it
    std::string firstWindowProgram;  // path of first_window.exe
};

// `listExStyle` is given to the list view, so that ZARVO's paint rule finds it matching.
BenchTargets createBenchTargets(DWORD listExStyle, const std::string& firstWindowProgram);

struct Workload {
    const char* name;
    int iterations;      // per timing, enough for some milliseconds under hooks
    double targetRatio;  // wanted median c/b; 0 for none
    void (*run)(const BenchTargets& targets);
};

constexpr int kWorkloadCount = 6;
extern const Workload kWorkloads[kWorkloadCount];

// Handles whatever is queued, such as the repaint that ZARVOSetHook asks for.
void drainMessages();
