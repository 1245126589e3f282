// Finding another process's windows.
#pragma once

#include <windows.h>

namespace e2e {

// The top-level window of class `windowClass` that thread `threadId` owns, once it
// exists; null when none appears within `timeoutMs`.
HWND waitForTopWindow(DWORD threadId, const char* windowClass, DWORD timeoutMs);

// The visible top-level window of class `windowClass` that thread `threadId` owns now,
// or null: an open dialog ("#32770") or popup menu ("#32768").
HWND visibleTopWindow(DWORD threadId, const char* windowClass);

// A window that thread `threadId` owns now, top-level or message-only; null when it
// has none.
HWND windowOfThread(DWORD threadId);

// The window of control ID `id` under `root` (another process's too) nearest to it: pages
// and frames hold most controls, and a control's own children may reuse low IDs (the tab
// strip's inner arrows do). Null when there is none.
HWND controlOf(HWND root, int id);

// Makes `window` (this process's) the foreground window and checks that it still is a
// while on: Wine hands a window the activation X gives it some time after the call,
// and another program's may still come late.
bool takeForeground(HWND window);

}  // namespace e2e
