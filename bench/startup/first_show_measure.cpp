// Starts TOLVANI in the tray, waits for its icon and a moment more, then times the
// settings window's first show and a later one (after キャンセル hid it): from 設定(&S)... sent as the tray menu
// sends it until the window is visible, and until it and every control on it have
// painted. Over several runs.
//
//   first_show_measure.exe RUNS PROGRAM.EXE
//
// The program's folder holds a settings file, so the start stays in the tray.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_channel.h"
#include "window/control_ids.h"

#include "wine_tray.h"

namespace {

constexpr DWORD kDeadlineMs = 20000;
// A user asks for the window a moment after the icon appears at the earliest; TOLVANI
// makes the rest of its window in that moment.
constexpr DWORD kUserPauseMs = 1000;
constexpr wchar_t kSettingsWindowClass[] = L"TolvaniSettingsWindow";

template <typename Done>
bool WaitFor(Done done) {
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > kDeadlineMs) return false;
        Sleep(1);
    }
    return true;
}

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return double(to.QuadPart - from.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

HWND SettingsWindowOf(DWORD processId) {
    for (HWND w = nullptr; (w = FindWindowExW(nullptr, w, kSettingsWindowClass, nullptr)) != nullptr;) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == processId) return w;
    }
    return nullptr;
}

// A button as a click on it reports it; the window takes WM_COMMAND from its own
// controls only.
bool Command(HWND window, ControlId id) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                               reinterpret_cast<LPARAM>(GetDlgItem(window, id)), SMTO_NORMAL, kDeadlineMs,
                               &result) != 0;
}

// What the tray menu's "設定(&S)..." does, asked for over the command channel.
bool ShowSettings(HWND window) {
    ChannelRequest request{ChannelCommand::Show, 0};
    COPYDATASTRUCT data{kChannelTag, sizeof request, &request};
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, kDeadlineMs,
                               &result) != 0 &&
           result != 0;
}

struct ShowTimes {
    double shown;
    double painted;
};

// The command may be carried out after it returns, so the show is waited for; the
// update then paints every window that needs it before it returns.
bool TimeShow(HWND window, ShowTimes& times) {
    LARGE_INTEGER start, shown, painted;
    QueryPerformanceCounter(&start);
    if (!ShowSettings(window) || !WaitFor([&] { return IsWindowVisible(window) != 0; })) return false;
    QueryPerformanceCounter(&shown);
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    QueryPerformanceCounter(&painted);
    times = {Milliseconds(start, shown), Milliseconds(start, painted)};
    return true;
}

struct Times {
    ShowTimes first;
    ShowTimes later;
};

bool RunOnce(const std::wstring& path, Times& times) {
    const int before = TrayIconCount();
    const std::wstring folder = path.substr(0, path.find_last_of(L'\\'));
    std::wstring commandLine = L"\"" + path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                        &process)) {
        std::fwprintf(stderr, L"cannot start %ls (error %lu)\n", path.c_str(), GetLastError());
        return false;
    }
    HWND window = nullptr;
    bool measured = WaitFor([&] { return TrayIconCount() > before; }) &&
                    (window = SettingsWindowOf(process.dwProcessId)) != nullptr && !IsWindowVisible(window) &&
                    (Sleep(kUserPauseMs), TimeShow(window, times.first)) && Command(window, IDC_CANCEL_BUTTON) &&
                    WaitFor([&] { return IsWindowVisible(window) == 0; }) && TimeShow(window, times.later);
    if (!measured) std::fwprintf(stderr, L"no tray icon, no hidden settings window, or no show\n");
    if (window) PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, kDeadlineMs) != WAIT_OBJECT_0) {
        std::fwprintf(stderr, L"did not end when closed; terminated\n");
        TerminateProcess(process.hProcess, 1);
        measured = false;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    WaitFor([&] { return TrayIconCount() <= before; });
    return measured;
}

void Print(const wchar_t* what, std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    std::wprintf(L"%-20ls median %7.1f ms   min %7.1f ms   max %7.1f ms\n", what, median, values.front(),
                 values.back());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fwprintf(stderr, L"usage: first_show_measure.exe RUNS PROGRAM.EXE\n");
        return 2;
    }
    const int runs = std::max(1, _wtoi(argv[1]));
    std::vector<double> firstShown, firstPainted, laterShown, laterPainted;
    for (int run = -1; run < runs; ++run) {  // run -1 warms up: first loads of DLLs and fonts
        Times times{};
        if (!RunOnce(argv[2], times)) return 1;
        if (run < 0) continue;
        firstShown.push_back(times.first.shown);
        firstPainted.push_back(times.first.painted);
        laterShown.push_back(times.later.shown);
        laterPainted.push_back(times.later.painted);
    }
    std::wprintf(L"settings window, %d runs (target for the first show: under 150 ms):\n", runs);
    Print(L"first show, visible", firstShown);
    Print(L"first show, painted", firstPainted);
    Print(L"later show, visible", laterShown);
    Print(L"later show, painted", laterPainted);
    return 0;
}
