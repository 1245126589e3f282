// The one settings window of the test process, shown, with its commands recorded
// instead of run, so the tests see what the keyboard and the menus ask for.
#pragma once

#include <windows.h>

#include <vector>

#include "window/control_ids.h"

struct FormAtCreation {
    bool visible;
    int selectedTab;
    unsigned visiblePages;  // bit i: IDC_FIRST_PAGE(i) has WS_VISIBLE
};

HWND Form();
HWND Ctl(ControlId id);
const FormAtCreation& AtCreation();

// Runs the window's messages for a while, through the dialog manager as the program does.
void Pump(DWORD milliseconds = 30);

// The commands of buttons, menu items and links that reached the window, in order.
std::vector<int>& RecordedCommands();

struct PopupSeen {
    int count = 0;
    UINT defaultItem = 0;
};
// Popup menus opened on the window; each is closed at once.
PopupSeen& RecordedPopups();

bool HasStyle(HWND window, DWORD style);
RECT RectOnParent(HWND control);
