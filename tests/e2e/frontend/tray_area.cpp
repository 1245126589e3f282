#include "tray_area.h"

#include <shellapi.h>

namespace {

BOOL CALLBACK CountChild(HWND, LPARAM counter) {
    ++*reinterpret_cast<int*>(counter);
    return TRUE;
}

}  // namespace

int TrayIconCount() {
    HWND tray = FindWindowW(nullptr, L"Wine System Tray");
    int count = 0;
    if (tray) EnumChildWindows(tray, CountChild, reinterpret_cast<LPARAM>(&count));
    return count;
}

void RemoveTrayIcon(HWND owner, UINT id) {
    NOTIFYICONDATAA icon{};
    icon.cbSize = NOTIFYICONDATAA_V1_SIZE;
    icon.hWnd = owner;
    icon.uID = id;
    Shell_NotifyIconA(NIM_DELETE, &icon);
}

TrayAnchor::TrayAnchor() : owner_(CreateWindowExW(0, L"STATIC", L"tray anchor", 0, 0, 0, 0, 0, nullptr, nullptr,
                                                  GetModuleHandleW(nullptr), nullptr)) {
    NOTIFYICONDATAA icon{};
    icon.cbSize = NOTIFYICONDATAA_V1_SIZE;
    icon.hWnd = owner_;
    icon.uID = 1;
    icon.uFlags = NIF_ICON;
    icon.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    Shell_NotifyIconA(NIM_ADD, &icon);
}

TrayAnchor::~TrayAnchor() {
    RemoveTrayIcon(owner_, 1);
    DestroyWindow(owner_);
}
