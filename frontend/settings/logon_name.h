// Windows-facing helpers of the front end.
#pragma once

#include <windows.h>

#include <string>

// The logon user's name, or the program title when there is none.
std::string GetLogonName();

// The system's about box over the window, with its icon, the program title and
// version, and the copyright text; modal, whether the window is shown or hidden.
// Returns what the shell returns.
int ShowAboutBox(HWND window);
