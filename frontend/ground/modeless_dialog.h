// What TOLVANI's modeless windows (the settings window, the editors of the programs left
// out and of the program rules, a rule's dialog) share with a dialog box, written once:
// the class, the screen's DPI, the focus moves the dialog manager asks for, the default
// button and the push button that takes its look while focused, and the focus kept
// while the window is inactive.
#pragma once

#include <windows.h>

struct ScreenDpi {
    int x;
    int y;
};
ScreenDpi ReadScreenDpi();

// A window class with the dialog face colour and the arrow; again at each call, which
// fails harmlessly once the class is there.
void RegisterDialogClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, HICON icon = nullptr,
                         HICON smallIcon = nullptr);

struct ModelessDialog {
    HWND window = nullptr;
    int defaultButton = IDOK;  // pressed by Enter where no other push button has the focus
    HWND lastFocus = nullptr;  // where the focus was when the window was last deactivated
};

// Back to the control that had the focus when the window was last active, or to
// `fallback` when that one is gone or hidden.
void RestoreDialogFocus(const ModelessDialog& dialog, HWND fallback);

// WM_NEXTDLGCTL, DM_GETDEFID and WM_ACTIVATE as a dialog box handles them; true, with
// the answer in `result`, for those. A window that is activated gets its focus back
// with `fallback` as in RestoreDialogFocus.
bool HandleDialogMessage(ModelessDialog& dialog, UINT message, WPARAM wParam, LPARAM lParam, HWND fallback,
                         LRESULT& result);

// Whether a WM_COMMAND's lParam names a control of `window`'s own, in this process: any
// program can send a window a WM_COMMAND, and the commands are the user's to give.
// Menus run their choices directly (TPM_RETURNCMD), so none comes without a control.
bool FromOwnControl(HWND window, LPARAM lParam);

// For the WM_COMMAND of another push button than the default one: while it has the
// focus it looks like the default button, and Enter presses it.
void FollowDefaultLook(const ModelessDialog& dialog, WPARAM wParam, LPARAM lParam);
