// The tray icon: one first-generation wide record (cbSize 152) kept for the whole run.
#pragma once

#include <windows.h>

// Fills the record for the settings window and adds the icon, greyed when paused; an
// elevated program says so in the tip.
void AddTrayIcon(HWND window, bool paused, bool elevated);
// The greyed icon and a tip that says so while paused, the program's own otherwise.
void ShowTrayIconPaused(bool paused);
// Adds the same record again, for a taskbar that was re-created and lost it.
void RestoreTrayIcon();
// Removes the icon that the record names.
void DeleteTrayIcon();
