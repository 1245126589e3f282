#include "wine_tray.h"

#include <windows.h>

namespace {

BOOL CALLBACK CountWindow(HWND, LPARAM counter) {
    ++*reinterpret_cast<int*>(counter);
    return TRUE;
}

}  // namespace

int TrayIconCount() {
    HWND tray = FindWindowW(nullptr, L"Wine System Tray");
    if (!tray) return 0;
    int count = 0;
    EnumChildWindows(tray, CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}
