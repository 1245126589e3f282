// The menu of running programs under the editor's add button.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "running_programs/running_programs.h"

// Item i + 1 for program i; one grayed item when there is none.
HMENU BuildProgramMenu(const std::vector<RunningProgram>& programs);

// The chosen program, with an empty file name when the menu was dismissed. The menu
// opens below `button`, so it is as near from the keyboard as from the mouse.
RunningProgram ChooseRunningProgram(HWND owner, HWND button);
