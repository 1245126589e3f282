// How long a message sent to the thread that holds TOLVANI's hooks waits while
// TOLVANI's UI thread is busy saving a large settings file: on 64-bit Windows every
// hooked message of a 64-bit program waits that long. Each run starts TOLVANI
// afresh (Wine caches a profile file after its first write) from a 10 MB settings
// file, presses Apply and at once sends WM_NULL to the hooking thread's window and
// then to the settings window, timing both answers.
//
//   hook_thread_bench.exe FOLDER RUNS
//
// FOLDER holds TOLVANI.exe and an engine; the settings file is made there.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr DWORD kDeadlineMs = 20000;
constexpr size_t kFileBytes = 10 * 1024 * 1024;
constexpr int kApplyButton = 3;  // IDC_APPLY_BUTTON, after IDOK and IDCANCEL

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

// The user's section with the engine off, and filler keys to make up the size.
void WriteSettingsFile(const std::string& path) {
    char user[256] = "TOLVANI";
    DWORD size = sizeof user;
    GetUserNameA(user, &size);
    std::string text = std::string("[") + user + "]\r\nboLVFlag=0\r\n";
    for (int key = 0; text.size() < kFileBytes; ++key) {
        text += "filler" + std::to_string(key) + "=" + std::string(100, 'x') + "\r\n";
    }
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

template <typename Find>
HWND WaitForWindow(Find find) {
    const DWORD start = GetTickCount();
    for (HWND window = nullptr; GetTickCount() - start < kDeadlineMs; Sleep(5)) {
        if ((window = find()) != nullptr) return window;
    }
    return nullptr;
}

struct Lookup {
    DWORD thread;
    HWND found;
};

BOOL CALLBACK MatchThread(HWND window, LPARAM lookup) {
    Lookup& l = *reinterpret_cast<Lookup*>(lookup);
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    if (GetWindowThreadProcessId(window, nullptr) != l.thread || lstrcmpW(name, L"TolvaniSettingsWindow") != 0)
        return TRUE;
    l.found = window;
    return FALSE;
}

double TimedNull(HWND window) {
    LARGE_INTEGER from, to;
    DWORD_PTR result = 0;
    QueryPerformanceCounter(&from);
    SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kDeadlineMs, &result);
    QueryPerformanceCounter(&to);
    return Milliseconds(from, to);
}

struct Run {
    double hookThread;
    double uiThread;
};

bool MeasureOnce(const std::string& folder, Run& run) {
    WriteSettingsFile(folder + "\\TOLVANI.INI");
    std::string command = "\"" + folder + "\\TOLVANI.exe\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup, &process))
        return false;
    Lookup lookup{process.dwThreadId, nullptr};
    HWND settings = WaitForWindow([&] {
        lookup.found = nullptr;
        EnumThreadWindows(lookup.thread, MatchThread, reinterpret_cast<LPARAM>(&lookup));
        return lookup.found;
    });
    // The hooking thread's window is message-only and TOLVANI's only one of its class.
    HWND hooks = WaitForWindow([] { return FindWindowExW(HWND_MESSAGE, nullptr, L"TOLVANI.HookThread", nullptr); });
    const bool ready = settings && hooks && WaitForInputIdle(process.hProcess, kDeadlineMs) == 0;
    if (ready) {
        TimedNull(settings);  // the load is over
        PostMessageW(settings, WM_COMMAND, MAKEWPARAM(kApplyButton, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(settings, kApplyButton)));
        Sleep(5);  // taken and into the file by now
        run.hookThread = TimedNull(hooks);
        run.uiThread = TimedNull(settings);
        PostMessageW(settings, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(process.hProcess, kDeadlineMs) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ready;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: hook_thread_bench.exe FOLDER RUNS\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[2]));
    std::vector<double> hookThread, uiThread;
    for (int i = 0; i < runs; ++i) {
        Run run{};
        if (!MeasureOnce(argv[1], run)) {
            std::fprintf(stderr, "hook thread: run %d did not start\n", i + 1);
            return 1;
        }
        hookThread.push_back(run.hookThread);
        uiThread.push_back(run.uiThread);
    }
    std::printf("hooking thread under a busy UI thread (Apply with a 10 MB settings file), %d runs, ms\n", runs);
    std::printf("  answer from the hooking thread's window   median %8.2f   max %8.2f\n", Median(hookThread),
                *std::max_element(hookThread.begin(), hookThread.end()));
    std::printf("  answer from the settings window           median %8.2f   max %8.2f\n", Median(uiThread),
                *std::max_element(uiThread.begin(), uiThread.end()));
    return 0;
}
