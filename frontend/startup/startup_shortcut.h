// The shortcut in the user's Startup folder that starts this program with Windows:
// TOLVANI.lnk, to this program's file, with its folder as the working folder.
#pragma once

#include <string>

// Its full path; empty when the system names no Startup folder for the user.
std::wstring StartupShortcutFile();

// True when TOLVANI.lnk is there and its target is this program's file.
bool StartupShortcutIsOurs();

// Each true when done. Making one replaces whatever TOLVANI.lnk was there.
bool CreateStartupShortcut();
bool DeleteStartupShortcut();
