// The settings window's events that carry the program's commands: load, a menu's
// opening, resize, mouse move (the tray icon's callback), unload, the end of the
// session, the buttons, the menu items and the links.
#pragma once

#include <windows.h>

#include "window/control_ids.h"

namespace frmMain {

void Form_Load();
// A menu is about to open: the marks of mnuPop's items are set.
void Form_InitMenuPopup(HMENU menu);
void Form_Resize(UINT sizeType);
void Form_MouseMove(WPARAM keys, LPARAM position);
// The close button or the window menu's close: the exit, in its turn.
void Form_Close();
void Form_Unload();
// The system ends the session after WM_ENDSESSION returns; the unload must be done by then.
void Form_EndSession(bool ending);
// The taskbar was (re)created, so the tray holds no icon of ours.
void Form_TaskbarCreated();

// Normal state, shown and active: the one way the window is brought up.
void ShowSettingsWindow();

// The Click handler of a button, menu item or link; false for other controls. While a
// command with engine calls runs (Apply, OK, pause or resume, the start, the exit),
// it runs after that one and those that came before it.
bool RunCommand(ControlId id);

}  // namespace frmMain
