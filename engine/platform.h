// The engine's only way to the window system. The DLL links the Win32 versions
// (platform_win32.cpp); host tests link a recording fake. Plain functions, so the
// per-message path pays no indirection.
#pragma once

#include <cstdint>

#include "zarvo.h"

typedef void* WindowHandle;  // ABI-identical to HWND
typedef void* HookHandle;    // ABI-identical to HHOOK
typedef void* ModuleHandle;  // ABI-identical to HINSTANCE

typedef intptr_t(ZARVO_CALL* HookProcedure)(int32_t code, uintptr_t wParam, intptr_t lParam);

// GetClassNameA is given this buffer size less one, so a name holds at most 78
// characters and its terminating zero.
constexpr int kClassNameBufferSize = 80;

// Writes the class name into `buffer` (kClassNameBufferSize bytes); returns its
// length, 0 when it cannot be read.
int PlatformGetClassName(WindowHandle window, char* buffer);
int PlatformCompareNames(const char* left, const char* right);
// False for a window of another thread: the system calls a hook of the other bitness
// out of context, on the installing thread, with another process's window.
bool PlatformIsOwnThreadWindow(WindowHandle window);
bool PlatformIsVisible(WindowHandle window);
uint32_t PlatformGetStyle(WindowHandle window);
void PlatformSetStyle(WindowHandle window, uint32_t style);
intptr_t PlatformSend(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
void PlatformPost(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// This process's program file as GetModuleFileNameW gives it: the length of the
// path, `capacity` when it did not fit (cut short, perhaps with no zero), 0 when
// it cannot be read.
uint32_t PlatformGetProgramPath(wchar_t* buffer, uint32_t capacity);
// `length` characters in place in lower case, as the system folds file names: Latin
// letters beyond ASCII and Cyrillic ones have case too.
void PlatformFoldCase(wchar_t* text, uint32_t length);

// Desktop-wide repaint requests.
void PlatformInvalidateAllWindows();
void PlatformPostToAllTopLevel(uint32_t message, uintptr_t wParam, intptr_t lParam);
void PlatformSendToAllTopLevel(uint32_t message, uintptr_t wParam, intptr_t lParam);

HookHandle PlatformSetHook(int32_t hookType, HookProcedure procedure, ModuleHandle module);
void PlatformUnsetHook(HookHandle hook);
intptr_t PlatformCallNextHook(HookHandle hook, int32_t code, uintptr_t wParam, intptr_t lParam);
