#include "tray/tray_icon.h"

#include <cstring>

#include "app/product.h"
#include "app/shell_calls.h"
#include "tray/tray_notify.h"

namespace {

constexpr UINT kTrayIconId = 1;
static_assert(NOTIFYICONDATAA_V1_SIZE == 88, "the record of the first shells");
static_assert(sizeof(NOTIFYICONDATAA::szTip) >= kTrayTipBytes, "the tip field holds the whole tip");

// Zero until AddTrayIcon; the shell reads only the first cbSize bytes.
NOTIFYICONDATAA g_trayIcon;

}  // namespace

void AddTrayIcon(HWND window) {
    g_trayIcon = NOTIFYICONDATAA{};
    g_trayIcon.cbSize = NOTIFYICONDATAA_V1_SIZE;
    g_trayIcon.hWnd = window;
    g_trayIcon.uID = kTrayIconId;
    g_trayIcon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    g_trayIcon.uCallbackMessage = WM_MOUSEMOVE;
    g_trayIcon.hIcon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0));
    const TrayTipField tip = MakeTrayTip(TOLVANI_TITLE);
    std::memcpy(g_trayIcon.szTip, tip.data(), tip.size());
    Shell().notifyIcon(NIM_ADD, &g_trayIcon);
}

void RestoreTrayIcon() {
    if (g_trayIcon.cbSize != 0) Shell().notifyIcon(NIM_ADD, &g_trayIcon);
}

void DeleteTrayIcon() { Shell().notifyIcon(NIM_DELETE, &g_trayIcon); }
