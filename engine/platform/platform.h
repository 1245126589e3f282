// The engine's only way to the window system. The DLL links the Win32 versions
// (platform_win32.cpp); host tests link a recording fake. Plain functions, so the
// per-message path pays no indirection.
#pragma once

#include <cstdint>

#include "common/zarvo.h"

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
bool PlatformIsOwnProcessWindow(WindowHandle window);
uint32_t PlatformCurrentThread();
int32_t PlatformGetSystemMetrics(int32_t index);
bool PlatformIsVisible(WindowHandle window);
uint32_t PlatformGetStyle(WindowHandle window);
void PlatformSetStyle(WindowHandle window, uint32_t style);
intptr_t PlatformSend(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
void PlatformPost(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// The engine's mark on a tree view whose check boxes it gave: the state image list
// the tree made for them, 0 for none. Kept with the window, so it goes with it and a
// window at a reused handle starts unmarked; 0 removes it.
intptr_t PlatformGivenCheckBoxes(WindowHandle window);
void PlatformSetGivenCheckBoxes(WindowHandle window, intptr_t imageList);
// Frees an image list that `window`'s control made, through the control's own common
// controls; nothing when they cannot be told.
void PlatformDestroyImageList(WindowHandle window, intptr_t imageList);

// The registered message (one name for both engines) that has a thread sweep a window
// and its descendants; this process's number for it, 0 when it cannot be registered.
uint32_t PlatformSweepMessage();

// Each visit returns false to end the walk. Top-level windows: every one on the
// desktop, owned and hidden ones included. Descendants: children, theirs and so on,
// of any thread.
typedef bool (*WindowVisitor)(WindowHandle window, void* context);
void PlatformForEachTopLevel(WindowVisitor visit, void* context);
void PlatformForEachDescendant(WindowHandle parent, WindowVisitor visit, void* context);
uint32_t PlatformWindowThread(WindowHandle window);
WindowHandle PlatformParent(WindowHandle window);
// Sends with lParam 0 and waits `timeoutMs` at most, none for a thread the system
// counts as hung; false when no answer came.
bool PlatformSendBounded(WindowHandle window, uint32_t message, uintptr_t wParam, uint32_t timeoutMs);
// Milliseconds, wrapping.
uint32_t PlatformTickCount();

// This process's program file as GetModuleFileNameW gives it: the length of the
// path, `capacity` when it did not fit (cut short, perhaps with no zero), 0 when
// it cannot be read.
uint32_t PlatformGetProgramPath(wchar_t* buffer, uint32_t capacity);
// Whether the drive of `letter` is of this machine (not a network drive), asking no
// other machine.
bool PlatformIsLocalDrive(wchar_t letter);
// The zero-terminated `path` in place in its long form, short (8.3) names expanded:
// its new length, 0 when it could not be had (the buffer may then hold anything), or
// more than `capacity` when it would not fit.
uint32_t PlatformGetLongPath(wchar_t* path, uint32_t capacity);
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
