// The program's life: the start, the user's commands (commands.h), the tray's and
// the system's events, the exit. The windows report to it and show
// what it tells them.
#pragma once

#include <windows.h>

namespace controller {

// The engine bound and handed the file's list and, unless paused (a start with Shift
// held), its hooks with the file's record; meanwhile the settings window made hidden
// and filled from the file; then, once the engine has both, the tray icon. A failed
// bind ends the program before any window is made.
HWND Start(HINSTANCE instance, bool paused);

}  // namespace controller
