// The settings window's events that carry the program's commands: load, resize,
// mouse move, unload, the buttons, the menu items and the links.
#pragma once

#include <windows.h>

#include "control_ids.h"

namespace frmMain {

void Form_Load();
void Form_Resize(UINT sizeType);
void Form_MouseMove(WPARAM keys, LPARAM position);
void Form_Unload();

// The Click handler of a button, menu item or link; false for other controls.
bool RunCommand(ControlId id);

}  // namespace frmMain
