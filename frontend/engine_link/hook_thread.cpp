#include "engine_link/hook_thread.h"

#include <windows.h>

#include <initializer_list>

#include "common/message_waits.h"
#include "common/message_window.h"
#include "common/thread_trace.h"

namespace hook_thread {
namespace {

const wchar_t kWindowClass[] = L"TOLVANI.HookThread";

// What the two threads share; each field is written before the event or the thread
// start that hands it over, and read after the wait on it.
struct Shared {
    HANDLE thread;
    HANDLE hooked;  // setHook has returned, or the thread has given up
    HANDLE unhook;  // asked to unhook and end; no other program can set it
    ZARVOSetHookProc setHook;
    ZARVOUnsetHookProc unsetHook;
    StyleSettings settings;
};
Shared g_shared;

// Without a bound: the engine bounds each of its own sends, and a bound here would
// let a second engine call run while the first still writes the shared block, which
// has no lock. Only sent messages are taken: nothing from the queue (input, posted
// commands) runs while the hooks go in or out.
void WaitAnsweringSends(HANDLE handle, thread_trace::Call call) {
    const thread_trace::Scope traced(call);
    WaitTakingSentMessages(handle, INFINITE);
}

// The window has no job of its own: it makes the thread one that others can send to,
// and be seen to be answered by.
DWORD WINAPI HookThreadMain(void*) {
    thread_trace::NameThisThread(thread_trace::Lane::kHook);
    HWND window = CreateMessageWindow(GetModuleHandleW(nullptr), kWindowClass, DefWindowProcW, nullptr);
    if (window) {
        const thread_trace::Scope traced(thread_trace::Call::kSetHook);
        g_shared.setHook(&g_shared.settings);
    }
    SetEvent(g_shared.hooked);
    if (!window) return 0;
    {
        const thread_trace::Scope traced(thread_trace::Call::kPump);
        PumpUntilSignaled(g_shared.unhook);
    }
    {
        const thread_trace::Scope traced(thread_trace::Call::kUnsetHook);
        g_shared.unsetHook();
    }
    DestroyWindow(window);
    return 0;
}

void Release() {
    for (HANDLE* handle : {&g_shared.thread, &g_shared.hooked, &g_shared.unhook}) {
        if (*handle) CloseHandle(*handle);
        *handle = nullptr;
    }
}

}  // namespace

void SetHook(ZARVOSetHookProc setHook, const StyleSettings& settings) {
    if (g_shared.thread) return;
    g_shared.setHook = setHook;
    g_shared.settings = settings;
    g_shared.hooked = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    g_shared.unhook = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (g_shared.hooked && g_shared.unhook)
        g_shared.thread = CreateThread(nullptr, 0, HookThreadMain, nullptr, 0, nullptr);
    if (!g_shared.thread) {
        Release();
        return;
    }
    WaitAnsweringSends(g_shared.hooked, thread_trace::Call::kHookThreadHooked);
}

void UnsetHook(ZARVOUnsetHookProc unsetHook) {
    if (!g_shared.thread) return;
    g_shared.unsetHook = unsetHook;
    SetEvent(g_shared.unhook);
    WaitAnsweringSends(g_shared.thread, thread_trace::Call::kHookThreadEnd);
    Release();
}

}  // namespace hook_thread
