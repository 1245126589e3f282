// How the settings window comes and goes, and what its menu marks: the program says
// when, the window does it.
#pragma once

#include <windows.h>

#include "window/control_ids.h"

namespace settings_window {

// Normal state, shown and active: the one way the window is brought up.
void ShowSettingsWindow();
// OK and Cancel only minimize; a minimized window hides itself.
void Minimize();
void HideWhenMinimized(UINT sizeType);

// For a menu item the program does not offer on this system.
void RemoveMenuItem(ControlId item);

// While the engine takes longer than a moment with the settings, the pointer over
// the window is the one for work in the background: the window still takes input.
void ShowApplying(bool applying);

// What 一時停止 shows while the menu is open, and the window's caption.
void ShowPaused(bool paused);
// A menu is about to open: the marks of IDM_POPUP's items are set.
void MarkPopupMenuItems(HMENU menu);

}  // namespace settings_window
