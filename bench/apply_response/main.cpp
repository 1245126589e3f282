// How soon TOLVANI's settings window takes posted input after Apply while the engine
// repaints the desktop, and how soon the galleries carry the new record. Nine
// galleries (every third making and destroying a control at each timer tick), a hung
// and a slow window; for each run the grid-lines box is set the other way with a
// sent BM_SETCHECK, then Apply is clicked with a posted BM_CLICK and a posted
// BM_SETCHECK to the clearing box follows it. A sent BM_GETCHECK is answered even by a
// UI thread that waits in the engine's sends, so the box reads ticked only once the
// UI thread is back in its loop: figure 1. Figure 2 is the time until every gallery's
// list views have the grid-line bit as asked. The floor, before each run, is the same
// posted BM_SETCHECK with no Apply in front of it: what the busy desktop alone costs a
// posted message. Relies on nothing but the window's class,
// the control IDs and window messages, so older builds run it too.
//
//   apply_response_bench.exe FOLDER GALLERY_EXE STALLED_EXE RUNS
//
// FOLDER holds TOLVANI.exe and ZARVO.dll; the settings file is made there.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "child_process.h"
#include "control_probe.h"
#include "desktop_load.h"
#include "poll_clock.h"
#include "settings_ini.h"
#include "settings_window.h"
#include "spread.h"

namespace {

constexpr int kGalleries = 9;
constexpr int kBusyEvery = 3;
constexpr DWORD kDeadlineMs = 20000;
// Longer than an engine call with this desktop takes, so that no run's record waits
// behind the one before.
constexpr DWORD kSettleMs = 2000;

// Every kind on, as the settings window can show it; grid lines off. The clearing box
// stays off, so the exit does not sweep.
const Fields kStartRecord = {
    1,      1,      1, 1,      1,      1,      1,  // boTVFlag .. boTRFlag
    0x1000,                                        // dwTVExStyle: full-row select
    0x0030,                                        // dwLVExStyle: header drag and drop, full-row select
    0,                                             // iLVAutoWidth
    0x0800, 0x0040, 0, 0x0004, 0x0001, 0x0100,     // dwTBExStyle .. dwTRExStyle
    0,      0,      0,                             // boSingleClk, boMenuHotTrack, boExitFlag
};

struct Times {
    std::vector<double> floor;
    std::vector<double> taken;
    std::vector<double> everywhere;
};

bool gridEverywhere(const std::vector<HWND>& lists, bool on) {
    return std::all_of(lists.begin(), lists.end(),
                       [&](HWND list) { return ((e2e::listViewExStyle(list) & LVS_EX_GRIDLINES) != 0) == on; });
}

bool floorOnce(const SettingsWindow& tolvani, Times& times) {
    const HWND marker = tolvani.control(IDC_CLEAR_AT_EXIT);
    if (!tolvani.setCheck(IDC_CLEAR_AT_EXIT, false)) return false;
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    PostMessageW(marker, BM_SETCHECK, BST_CHECKED, 0);
    times.floor.push_back(PollClock([&] { return tolvani.checked(marker); }, start, kDeadlineMs).wait());
    return times.floor.back() >= 0;
}

bool applyOnce(const SettingsWindow& tolvani, const std::vector<HWND>& lists, bool grid, Times& times) {
    const HWND apply = tolvani.control(IDC_APPLY_BUTTON);
    const HWND marker = tolvani.control(IDC_CLEAR_AT_EXIT);
    if (!tolvani.setCheck(IDC_LV_GRID_LINES, grid) || !tolvani.setCheck(IDC_CLEAR_AT_EXIT, false)) return false;
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    PostMessageW(apply, BM_CLICK, 0, 0);
    PostMessageW(marker, BM_SETCHECK, BST_CHECKED, 0);
    PollClock taken([&] { return tolvani.checked(marker); }, start, kDeadlineMs);
    PollClock everywhere([&] { return gridEverywhere(lists, grid); }, start, kDeadlineMs);
    times.taken.push_back(taken.wait());
    times.everywhere.push_back(everywhere.wait());
    Sleep(kSettleMs);
    return times.taken.back() >= 0 && times.everywhere.back() >= 0;
}

void print(const char* what, const std::vector<double>& values) {
    const Spread spread = spreadOf(values);
    std::printf("  %-44s median %8.1f   95th %8.1f   max %8.1f\n", what, spread.median, spread.p95, spread.max);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: apply_response_bench.exe FOLDER GALLERY_EXE STALLED_EXE RUNS\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int runs = std::max(1, std::atoi(argv[4]));
    WriteSettings(std::wstring(folder.begin(), folder.end()) + L"\\TOLVANI.INI", UserSection(), kStartRecord);

    DesktopLoad load;
    if (!load.start(e2e::windowsPath(argv[2]), e2e::windowsPath(argv[3]), kGalleries, kBusyEvery)) {
        std::fprintf(stderr, "apply response: the galleries or the stalled windows did not start\n");
        return 1;
    }
    SettingsWindow tolvani;
    if (!tolvani.start(folder + "\\TOLVANI.exe")) {
        std::fprintf(stderr, "apply response: TOLVANI's settings window did not come up\n");
        return 1;
    }
    const std::vector<HWND> lists = load.listViews();
    // Not counted: the first Apply after the start.
    Times warmUp;
    if (!applyOnce(tolvani, lists, true, warmUp)) {
        std::fprintf(stderr, "apply response: the first Apply did not reach the galleries\n");
        return 1;
    }
    Times times;
    for (int i = 0; i < runs; ++i) {
        if (!floorOnce(tolvani, times) || !applyOnce(tolvani, lists, i % 2 == 1, times)) {
            std::fprintf(stderr, "apply response: run %d did not end within %lu ms\n", i + 1,
                         static_cast<unsigned long>(kDeadlineMs));
            return 1;
        }
    }
    std::printf("apply response: %d galleries (%d busy), a hung and a slow window, %d runs, ms from the click\n",
                kGalleries, load.busyGalleries(), runs);
    print("posted input, no Apply before it (the floor)", times.floor);
    print("posted input taken by the settings window", times.taken);
    print("grid lines on every gallery's list views", times.everywhere);
    const Spread floor = spreadOf(times.floor);
    const Spread taken = spreadOf(times.taken);
    std::printf("  posted input after Apply against the floor: median x%.2f, 95th x%.2f\n", taken.median / floor.median,
                taken.p95 / floor.p95);
    return 0;
}
