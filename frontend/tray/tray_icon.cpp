#include "tray/tray_icon.h"

#include <cstring>
#include <string>

#include "ground/ansi_text.h"
#include "ground/product.h"
#include "ground/shell_calls.h"
#include "resources/resource_ids.h"
#include "tray/tray_notify.h"

namespace {

constexpr UINT kTrayIconId = 1;
static_assert(NOTIFYICONDATAA_V1_SIZE == 88, "the record of the first shells");
static_assert(sizeof(NOTIFYICONDATAA::szTip) >= kTrayTipBytes, "the tip field holds the whole tip");

// Zero until AddTrayIcon; the shell reads only the first cbSize bytes.
NOTIFYICONDATAA g_trayIcon;
HICON g_ownIcon = nullptr;
bool g_elevated = false;

// The tip is ANSI: the elevation and the pause show in it only where the code page has
// their characters.
void SetLook(bool paused) {
    std::string tip = TOLVANI_TITLE;
    const std::wstring marked = TrayTipText(L"" TOLVANI_TITLE, g_elevated, paused);
    std::string markedTip;
    if (ToAnsiExactly(marked, markedTip)) tip = markedTip;
    const TrayTipField field = MakeTrayTip(tip.c_str());
    std::memcpy(g_trayIcon.szTip, field.data(), field.size());
    g_trayIcon.hIcon = paused ? LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_PAUSED)) : g_ownIcon;
}

}  // namespace

void AddTrayIcon(HWND window, bool paused, bool elevated) {
    g_trayIcon = NOTIFYICONDATAA{};
    g_elevated = elevated;
    g_trayIcon.cbSize = NOTIFYICONDATAA_V1_SIZE;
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
