// Starts tray programs one after another, interleaved, and measures for each run the
// time from CreateProcess until its tray icon exists and the working set then, with
// the working sets of the processes it has started by then (TOLVANI's 64-bit host),
// each taken once that process waits for input, and all of it again a second later.
// An icon is there when Wine's tray window counts one more (wine_tray.h).
//
//   startup_measure.exe RUNS LABEL=PROGRAM.EXE [LABEL=PROGRAM.EXE ...]
//
// Each program runs in its own folder; the first listed is the yardstick.
#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "wine_tray.h"

namespace {

constexpr DWORD kIconDeadlineMs = 20000;
constexpr DWORD kExitDeadlineMs = 10000;
// Long enough for what a program does once its icon is there (TOLVANI makes the rest of
// its window then).
constexpr DWORD kSettleMs = 1000;

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

bool WaitFor(bool (*done)(int), int value, DWORD deadlineMs) {
    const DWORD start = GetTickCount();
    while (!done(value)) {
        if (GetTickCount() - start > deadlineMs) return false;
        Sleep(1);
    }
    return true;
}

BOOL CALLBACK CloseIfOwned(HWND window, LPARAM processId) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == static_cast<DWORD>(processId)) PostMessageW(window, WM_CLOSE, 0, 0);
    return TRUE;
}

// Asks every top-level window of the process to close, as a log-off would.
void CloseProcessWindows(DWORD processId) { EnumWindows(CloseIfOwned, static_cast<LPARAM>(processId)); }

// The processes `parent` has started that run now, opened to be read and waited for.
std::vector<HANDLE> OpenChildren(DWORD parent) {
    std::vector<HANDLE> children;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return children;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ParentProcessID != parent) continue;
        if (HANDLE child =
                OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | SYNCHRONIZE, FALSE, entry.th32ProcessID))
            children.push_back(child);
    }
    CloseHandle(snapshot);
    return children;
}

SIZE_T WorkingSet(HANDLE process) {
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(process, &memory, sizeof memory);
    return memory.WorkingSetSize;
}

struct Sample {
    double seconds;
    double workingSetMiB;  // the program's and its children's, at the icon
    double settledMiB;     // the same kSettleMs later: what it keeps while it sits in the tray
};

struct Program {
    std::wstring label;
    std::wstring path;
    std::vector<Sample> samples;
    bool failed;
    int processes;  // in the last run: the program and those it started
};

bool RunOnce(Program& program, bool record) {
    const int before = TrayIconCount();
    std::wstring folder = program.path.substr(0, program.path.find_last_of(L'\\'));
    std::wstring commandLine = L"\"" + program.path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER start, iconThere;
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(program.path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &process)) {
        std::fwprintf(stderr, L"%ls: cannot start %ls (error %lu)\n", program.label.c_str(), program.path.c_str(),
                      GetLastError());
        return false;
    }
    const bool appeared = WaitFor([](int n) { return TrayIconCount() > n; }, before, kIconDeadlineMs);
    QueryPerformanceCounter(&iconThere);
    SIZE_T workingSet = WorkingSet(process.hProcess);
    const std::vector<HANDLE> children = OpenChildren(process.dwProcessId);
    for (HANDLE child : children) {
        WaitForInputIdle(child, kIconDeadlineMs);
        workingSet += WorkingSet(child);
    }
    program.processes = 1 + static_cast<int>(children.size());
    Sleep(kSettleMs);
    SIZE_T settled = WorkingSet(process.hProcess);
    for (HANDLE child : children) settled += WorkingSet(child);

    CloseProcessWindows(process.dwProcessId);
    if (WaitForSingleObject(process.hProcess, kExitDeadlineMs) != WAIT_OBJECT_0) {
        std::fwprintf(stderr, L"%ls: did not end when closed; terminated\n", program.label.c_str());
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, kExitDeadlineMs);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    for (HANDLE child : children) {
        if (WaitForSingleObject(child, kExitDeadlineMs) != WAIT_OBJECT_0)
            std::fwprintf(stderr, L"%ls: a process it started outlived it\n", program.label.c_str());
        CloseHandle(child);
    }
    WaitFor([](int n) { return TrayIconCount() <= n; }, before, kExitDeadlineMs);

    if (!appeared) {
        std::fwprintf(stderr, L"%ls: no tray icon within %lu ms\n", program.label.c_str(), kIconDeadlineMs);
        return false;
    }
    if (record) program.samples.push_back({Seconds(start, iconThere), workingSet / 1048576.0, settled / 1048576.0});
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fwprintf(stderr, L"usage: startup_measure.exe RUNS LABEL=PROGRAM.EXE...\n");
        return 2;
    }
    const int runs = std::max(1, _wtoi(argv[1]));
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) {
        const std::wstring argument = argv[i];
        const size_t equals = argument.find(L'=');
        if (equals == std::wstring::npos) {
            std::fwprintf(stderr, L"not LABEL=PROGRAM: %ls\n", argv[i]);
            return 2;
        }
        programs.push_back({argument.substr(0, equals), argument.substr(equals + 1), {}, false, 0});
    }

    // A program that fails once is excluded of the remaining runs; the first is the yardstick.
    for (int run = -1; run < runs; ++run)  // run -1 warms up: first loads of DLLs and fonts
        for (Program& program : programs)
            if (!program.failed) program.failed = !RunOnce(program, run >= 0);
    if (programs[0].failed) return 1;

    std::vector<Sample> medians;
    std::wprintf(L"%-14ls %6ls %10ls %14ls %16ls %16ls\n", L"program", L"runs", L"processes", L"start median",
                 L"working set med", L"a second later");
    for (const Program& program : programs) {
        if (program.failed) {
            std::wprintf(L"%-14ls failed, excluded\n", program.label.c_str());
            medians.push_back({0, 0, 0});
            continue;
        }
        std::vector<double> s, m, later;
        for (const Sample& sample : program.samples) {
            s.push_back(sample.seconds);
            m.push_back(sample.workingSetMiB);
            later.push_back(sample.settledMiB);
        }
        medians.push_back({Median(s), Median(m), Median(later)});
        std::wprintf(L"%-14ls %6d %10d %11.1f ms %12.2f MiB %12.2f MiB\n", program.label.c_str(), runs,
                     program.processes, medians.back().seconds * 1000, medians.back().workingSetMiB,
                     medians.back().settledMiB);
    }
    for (size_t i = 1; i < programs.size(); ++i)
        if (!programs[i].failed)
            std::wprintf(
                L"%ls / %ls: start time x%.2f (target at most x1.30), working set %+.2f MiB at the icon, "
                L"%+.2f MiB a second later (target under +4)\n",
                programs[i].label.c_str(), programs[0].label.c_str(), medians[i].seconds / medians[0].seconds,
                medians[i].workingSetMiB - medians[0].workingSetMiB, medians[i].settledMiB - medians[0].settledMiB);
    return 0;
}
