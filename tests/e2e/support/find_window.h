// Finding another process's windows.
#pragma once

#include <windows.h>

#include "wait_until.h"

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

// Whether `window` comes to be the foreground window and its thread has taken what the
// change sends it: Wine hands a window the activation X gives it some time after the
// call, by messages to its thread, which would move the foreground again if taken late.
bool settleForeground(HWND window, DWORD timeoutMs = kDefaultTimeoutMs);
// Makes `window` (this process's) the foreground window, settled as above. A test
// settles another program's activation first, or it may still come late.
bool takeForeground(HWND window);

}  // namespace e2e
