#include "workloads.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr UINT kIgnored = WM_APP + 1;
constexpr UINT kPosted = WM_APP + 2;
constexpr DWORD kProgramTimeoutMs = 30000;

void sendIgnored(const BenchTargets& w) { SendMessageA(w.plain, kIgnored, 0, 0); }

void paintPlain(const BenchTargets& w) { SendMessageA(w.plain, WM_PAINT, 0, 0); }

void paintList(const BenchTargets& w) { SendMessageA(w.list, WM_PAINT, 0, 0); }

void postAndRetrieve(const BenchTargets& w) {
    PostMessageA(w.plain, kPosted, 0, 0);
    MSG message;
    if (PeekMessageA(&message, w.plain, kPosted, kPosted, PM_REMOVE)) DispatchMessageA(&message);
}

void createAndDestroyList(const BenchTargets& w) {
    HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 200, 200, 100, w.plain,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
    DestroyWindow(list);
}

// From the start of the process to its end: loading whichever hook library the
// first hooked call in it brings in, and the hooks' work on its first window.
void startFirstWindowProgram(const BenchTargets& w) {
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    std::string commandLine = "\"" + w.firstWindowProgram + "\"";
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "hook_bench: cannot start %s\n", w.firstWindowProgram.c_str());
        std::exit(1);
    }
    if (WaitForSingleObject(process.hProcess, kProgramTimeoutMs) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        std::fprintf(stderr, "hook_bench: %s did not end\n", w.firstWindowProgram.c_str());
        std::exit(1);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

}  // namespace

const Workload kWorkloads[kWorkloadCount] = {
    {"sent message, ignored", 500, 1.05, sendIgnored},
    {"WM_PAINT sent, plain window", 250, 1.15, paintPlain},
    {"WM_PAINT sent, matching list view", 250, 1.15, paintList},
    {"posted message via the queue", 500, 1.05, postAndRetrieve},
    {"list view created, destroyed", 30, 1.15, createAndDestroyList},
    {"program started, first window, ended", 4, 0, startFirstWindowProgram},
};

BenchTargets createBenchTargets(DWORD listExStyle, const std::string& firstWindowProgram) {
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "ZarvoBenchPlain";
    RegisterClassA(&windowClass);
    BenchTargets w;
    w.plain = CreateWindowExA(0, windowClass.lpszClassName, "hook bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400,
                              320, nullptr, nullptr, windowClass.hInstance, nullptr);
    w.list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 300, 150, w.plain, nullptr,
                             windowClass.hInstance, nullptr);
    SendMessageA(w.list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, listExStyle);
    w.firstWindowProgram = firstWindowProgram;
    drainMessages();
    return w;
}

void drainMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}
