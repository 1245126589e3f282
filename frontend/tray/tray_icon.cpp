#include "tray/tray_icon.h"

#include <algorithm>

#include "ground/product.h"
#include "ground/shell_calls.h"
#include "resources/resource_ids.h"
#include "tray/tray_notify.h"

namespace {

constexpr UINT kTrayIconId = 1;
// The size XP's shell and every later one take; the later, longer forms add nothing
// the icon uses.
static_assert(NOTIFYICONDATAW_V1_SIZE == 152, "the first wide record");
static_assert(sizeof(NOTIFYICONDATAW::szTip) / sizeof(wchar_t) >= kTrayTipChars, "the tip field holds the whole tip");

// Zero until AddTrayIcon; the shell reads only the first cbSize bytes.
NOTIFYICONDATAW g_trayIcon;
HICON g_ownIcon = nullptr;
bool g_elevated = false;

void SetLook(bool paused) {
    const TrayTipField field = MakeTrayTip(TrayTipText(L"" TOLVANI_TITLE, g_elevated, paused));
    std::copy(field.begin(), field.end(), g_trayIcon.szTip);
    g_trayIcon.hIcon = paused ? LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_PAUSED)) : g_ownIcon;
}

}  // namespace

void AddTrayIcon(HWND window, bool paused, bool elevated) {
    g_trayIcon = NOTIFYICONDATAW{};
    g_elevated = elevated;
    g_trayIcon.cbSize = NOTIFYICONDATAW_V1_SIZE;
    g_trayIcon.hWnd = window;
    g_trayIcon.uID = kTrayIconId;
    g_trayIcon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    g_trayIcon.uCallbackMessage = kTrayCallbackMessage;
    g_ownIcon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0));
    SetLook(paused);
    Shell().notifyIcon(NIM_ADD, &g_trayIcon);
}

void ShowTrayIconPaused(bool paused) {
    if (g_trayIcon.cbSize == 0) return;
    SetLook(paused);
    Shell().notifyIcon(NIM_MODIFY, &g_trayIcon);
}

void RestoreTrayIcon() {
    if (g_trayIcon.cbSize != 0) Shell().notifyIcon(NIM_ADD, &g_trayIcon);
}

void DeleteTrayIcon() { Shell().notifyIcon(NIM_DELETE, &g_trayIcon); }
