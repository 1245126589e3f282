// What TOLVANI's modeless windows (the settings window, the editors of the programs left
// out and of the program rules, a rule's dialog, the status window) share with a dialog
// box, written once: the class, the screen's DPI, the focus moves the dialog manager asks
// for, the default button and the push button that takes its look while focused, the
// focus kept while the window is inactive, and the frame of their window procedures.
#pragma once

#include <windows.h>

#include "ground/editor_control_kind.h"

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

// The window class, styles and extended styles a control of `kind` is made with.
struct ControlClass {
    const wchar_t* name;
    DWORD style;
    DWORD exStyle;
};
ControlClass ControlClassOf(EditorControlKind kind);

// Whether a WM_COMMAND's lParam names a control of `window`'s own, in this process: any
// program can send a window a WM_COMMAND, and the commands are the user's to give.
// Menus run their choices directly (TPM_RETURNCMD), so none comes without a control.
bool FromOwnControl(HWND window, LPARAM lParam);

// For the WM_COMMAND of another push button than the default one: while it has the
// focus it looks like the default button, and Enter presses it.
void FollowDefaultLook(const ModelessDialog& dialog, WPARAM wParam, LPARAM lParam);

// The messages every modeless window but the settings window answers alike: those of
// HandleDialogMessage (with the control `fallbackId` as its fallback), a WM_COMMAND from
// the window's own controls, its close, and at WM_NCDESTROY its font deleted and its
// state cleared.
struct DialogFrame {
    int fallbackId;
    void (*command)(WPARAM wParam, LPARAM lParam);
    void (*close)(HWND window);  // WM_CLOSE
    void (*cleared)();           // the window's state back to none, its font deleted before
};

// The frame's part of a window procedure; true, with the answer in `result`, for the
// messages it answers.
bool HandleDialogFrame(ModelessDialog& dialog, HFONT& font, const DialogFrame& frame, HWND window, UINT message,
                       WPARAM wParam, LPARAM lParam, LRESULT& result);
