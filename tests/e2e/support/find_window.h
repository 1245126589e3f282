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

}  // namespace e2e
