// A message-only window: what TOLVANI, its hooking thread and its host use to be sent
// to, unseen.
#pragma once

#include <windows.h>

// The class is registered here; one registered before (by an earlier window of this
// process) serves as well. `createParam` reaches the procedure's WM_NCCREATE. Null
// when the window cannot be made.
HWND CreateMessageWindow(HINSTANCE instance, const wchar_t* className, WNDPROC procedure, void* createParam);
