// Whose a window is: how TOLVANI and its host tell each other's windows from a
// stranger's.
#pragma once

#include <windows.h>

// False for a null or vanished window.
bool IsWindowOfProcess(HWND window, DWORD processId);
