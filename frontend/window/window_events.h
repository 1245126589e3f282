// The settings window's events that carry the program's commands: load, a menu's
// opening, resize, mouse move (the tray icon's callback), unload, the end of the
// session, the buttons, the menu items and the links.
#pragma once

#include <windows.h>

#include "window/control_ids.h"

namespace settings_window {

void LoadAndStart();
// A menu is about to open: the marks of IDM_POPUP's items are set.
void MarkPopupMenuItems(HMENU menu);
void HideWhenMinimized(UINT sizeType);
void OnTrayCallback(WPARAM keys, LPARAM position);
// The close button or the window menu's close: the exit, in its turn.
void RequestExit();
void RunExitSequence();
// The system ends the session after WM_ENDSESSION returns; the unload must be done by then.
void OnSessionEnd(bool ending);
// The taskbar was (re)created, so the tray holds no icon of ours.
void RestoreIconForNewTaskbar();

// Normal state, shown and active: the one way the window is brought up.
void ShowSettingsWindow();

// The Click handler of a button, menu item or link; false for other controls. While a
// command with engine calls runs (Apply, OK, pause or resume, the start, the exit),
// it runs after that one and those that came before it.
bool RunCommand(ControlId id);

}  // namespace settings_window
