// The system's about box.
#pragma once

#include <windows.h>

// Over the window, with its icon, the program title and version, and the copyright
// text; modal, whether the window is shown or hidden. Returns what the shell returns.
int ShowAboutBox(HWND window);
