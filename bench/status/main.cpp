// What filling "動作状況" costs with fifty programs running: the galleries are started,
// then the status is read REPEATS times (each read walks the windows, opens each
// process, reads its token and its modules, and judges it); printed beside the time
// of the window walk alone, which any list of running programs pays.
//
//   status_bench.exe GALLERY REPEATS
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "status/program_status.h"

namespace {

constexpr int kPrograms = 50;

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

BOOL CALLBACK CountWindow(HWND window, LPARAM count) {
    wchar_t title[256];
    if (IsWindowVisible(window) && GetWindowTextW(window, title, 256) > 0) ++*reinterpret_cast<int*>(count);
    return TRUE;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: status_bench.exe GALLERY REPEATS\n");
        return 2;
    }
    const int repeats = std::max(1, _wtoi(argv[2]));
    std::vector<PROCESS_INFORMATION> started;
    for (int i = 0; i < kPrograms; ++i) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info{};
        std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
        if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
            std::fprintf(stderr, "could not start the gallery\n");
            return 1;
        }
        WaitForInputIdle(info.hProcess, 20000);
        started.push_back(info);
    }
    StatusContext context{false,
                          false,
                          {},
                          L"other.exe|c:/games/*",
                          L"*>LV|gallery.exe>LV,CLICK|notepad.exe>",
                          L"C:\\windows\\system32\\user32.dll",
                          nullptr};
    context.settings.boLVFlag = 1;
    std::vector<double> reads, walks;
    size_t rows = 0;
    for (int i = 0; i < repeats; ++i) {
        LARGE_INTEGER a, b, c;
        QueryPerformanceCounter(&a);
        int count = 0;
        EnumWindows(CountWindow, reinterpret_cast<LPARAM>(&count));
        QueryPerformanceCounter(&b);
        rows = ReadProgramStatus(context).size();
        QueryPerformanceCounter(&c);
        walks.push_back(Milliseconds(a, b));
        reads.push_back(Milliseconds(b, c));
    }
    std::printf(
        "status with %zu programs listed, %d reads: median %.1f ms (min %.1f, max %.1f); window walk alone "
        "median %.2f ms\n",
        rows, repeats, Median(reads), *std::min_element(reads.begin(), reads.end()),
        *std::max_element(reads.begin(), reads.end()), Median(walks));
    for (PROCESS_INFORMATION& info : started) {
        TerminateProcess(info.hProcess, 0);
        CloseHandle(info.hProcess);
        CloseHandle(info.hThread);
    }
    return 0;
}
