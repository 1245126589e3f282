// Popup menus of another process. Under Wine a menu handle of another process cannot
// be queried (GetMenuItemCount and GetMenuDefaultItem fail on it), so the menu is
// judged by how its window is drawn on the screen.
#pragma once

#include <windows.h>

#include <vector>

// The thread's visible menu window (class #32768), once there; null when none comes in time.
HWND WaitForPopupMenu(DWORD threadId, DWORD timeoutMs);
bool PopupMenuOpen(DWORD threadId);

// Dark pixels of each item as drawn, top to bottom: runs of rows that hold any dark
// pixel make one item; a bold item has more of them than the same item drawn plain.
std::vector<int> ItemInk(HWND menu);
// The ink once the paint has settled (it may land item by item after the window is
// mapped): at least `fewestItems` items, and the same in readings 50 ms apart.
std::vector<int> SettledInk(HWND menu, size_t fewestItems);

// Keys reach a menu through its window while it tracks.
void PressMenuKey(HWND menu, WPARAM virtualKey);
void TypeMenuChar(HWND menu, wchar_t accessKey);
bool WaitMenuClosed(HWND menu);
