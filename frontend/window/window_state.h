// What the settings window's files share: its handles and drawing resources.
#pragma once

#include <windows.h>

#include "ground/modeless_dialog.h"
#include "window/control_ids.h"

namespace settings_window {

struct FormState {
    HINSTANCE instance = nullptr;
    HWND window = nullptr;
    HWND controls[kControlIdEnd] = {};
    HMENU popup = nullptr;
    HFONT font = nullptr;
    HFONT boldFont = nullptr;
    HFONT linkFont = nullptr;
    HCURSOR linkCursor = nullptr;
    HWND tooltip = nullptr;
    // The window as a dialog: OK is its default button, and its focus is kept.
    ModelessDialog dialog;
    // Set by the exit sequence's first step: its engine and shell calls let sent
    // messages in, and a tray event or command then must not act on the window.
    bool unloading = false;
    // The hooks are out by the user's choice (or a start with Shift held): the file
    // still takes Apply and OK, the engine nothing, and the exit has nothing to undo.
    bool paused = false;
};

FormState& State();

void BuildControls(FormState& state);
void BuildPopupMenu(FormState& state);
void ReleaseResources(FormState& state);
// Back to the control that had the focus when the window was last active.
void RestoreFocus();

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PageWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

extern const wchar_t kMainClassName[];
extern const wchar_t kPageClassName[];

}  // namespace settings_window
