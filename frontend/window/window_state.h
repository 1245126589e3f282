// What the settings window's files share: its handles and drawing resources.
#pragma once

#include <windows.h>

#include "common/zarvo.h"
#include "ground/modeless_dialog.h"
#include "window/control_ids.h"
#include "window/program_events.h"
#include "window/window_parts.h"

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
    // Read once at the start: every part is laid out with it.
    ScreenDpi dpi{};
    // What SettingsToControls showed while parts were still to be made (window_parts).
    bool recordKept = false;
    StyleSettings keptRecord{};
    // The window as a dialog: OK is its default button, and its focus is kept.
    ModelessDialog dialog;
    // Where the user's commands and the system's events go.
    ProgramEvents events{};
    // The mark of 一時停止 in the menu, as the program last said.
    bool pausedShown = false;
    bool applyingShown = false;
};

FormState& State();

}  // namespace settings_window
