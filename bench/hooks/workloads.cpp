#include "workloads.h"

#include <commctrl.h>

namespace {

constexpr UINT kIgnored = WM_APP + 1;
constexpr UINT kPosted = WM_APP + 2;

void sendIgnored(const BenchWindows& w) { SendMessageA(w.plain, kIgnored, 0, 0); }

void paintPlain(const BenchWindows& w) { SendMessageA(w.plain, WM_PAINT, 0, 0); }

void paintList(const BenchWindows& w) { SendMessageA(w.list, WM_PAINT, 0, 0); }

void postAndRetrieve(const BenchWindows& w) {
    PostMessageA(w.plain, kPosted, 0, 0);
    MSG message;
    if (PeekMessageA(&message, w.plain, kPosted, kPosted, PM_REMOVE)) DispatchMessageA(&message);
}

void createAndDestroyList(const BenchWindows& w) {
    HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 200, 200, 100,
                                w.plain, nullptr, GetModuleHandleA(nullptr), nullptr);
    DestroyWindow(list);
}

}  // namespace

const Workload kWorkloads[kWorkloadCount] = {
    {"sent message, ignored", 500, 1.05, sendIgnored},
    {"WM_PAINT sent, plain window", 250, 1.15, paintPlain},
    {"WM_PAINT sent, matching list view", 250, 1.35, paintList},
    {"posted message via the queue", 500, 1.05, postAndRetrieve},
    {"list view created, destroyed", 30, 1.15, createAndDestroyList},
};

BenchWindows createBenchWindows(DWORD listExStyle) {
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "ZarvoBenchPlain";
    RegisterClassA(&windowClass);
    BenchWindows w;
    w.plain = CreateWindowExA(0, windowClass.lpszClassName, "hook bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                              0, 0, 400, 320, nullptr, nullptr, windowClass.hInstance, nullptr);
    w.list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 300, 150, w.plain,
                             nullptr, windowClass.hInstance, nullptr);
    SendMessageA(w.list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, listExStyle);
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
