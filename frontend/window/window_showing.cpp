#include "window/window_showing.h"

#include "startup/startup_shortcut.h"
#include "window/about_page.h"
#include "window/settings_window.h"
#include "window/window_state.h"

namespace settings_window {

void ShowSettingsWindow() {
    HWND window = Window();
    ShowWindow(window, SW_RESTORE);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
}

void Minimize() { ShowWindow(Window(), SW_MINIMIZE); }

void HideWhenMinimized(UINT sizeType) {
    if (sizeType == SIZE_MINIMIZED) ShowWindow(Window(), SW_HIDE);
}

void RemoveMenuItem(ControlId item) { DeleteMenu(PopupMenu(), item, MF_BYCOMMAND); }

void ShowPaused(bool paused) {
    State().pausedShown = paused;
    ShowCaption(paused);
}

// The pointer changes where it is now, not only at its next move.
void ShowApplying(bool applying) {
    if (State().applyingShown == applying) return;
    State().applyingShown = applying;
    HWND window = State().window;
    POINT point{};
    if (window == nullptr || !GetCursorPos(&point)) return;
    HWND under = WindowFromPoint(point);
    if (under != window && !IsChild(window, under)) return;
    const LRESULT hit = SendMessageW(under, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
    SendMessageW(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under), MAKELPARAM(hit, WM_MOUSEMOVE));
}

// Read each time the menu opens, so a shortcut made or deleted elsewhere shows.
void MarkPopupMenuItems(HMENU menu) {
    if (menu != PopupMenu()) return;
    CheckMenuItem(menu, IDM_PAUSE, MF_BYCOMMAND | (State().pausedShown ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(menu, IDM_START_WITH_WINDOWS, MF_BYCOMMAND | (StartupShortcutIsOurs() ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace settings_window
