#include "ground/modeless_dialog.h"

namespace {

void MoveDefaultLook(HWND from, HWND to) {
    SendMessageW(from, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    SendMessageW(to, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

}  // namespace

ScreenDpi ReadScreenDpi() {
    HDC screen = GetDC(nullptr);
    const ScreenDpi dpi{GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
    ReleaseDC(nullptr, screen);
    return dpi;
}

void RegisterDialogClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, HICON icon, HICON smallIcon) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hIconSm = smallIcon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

ControlClass ControlClassOf(EditorControlKind kind) {
    const DWORD child = WS_CHILD | WS_VISIBLE;
    switch (kind) {
        case EditorControlKind::Label: return {L"STATIC", child | SS_LEFT, 0};
        case EditorControlKind::LiteralLabel: return {L"STATIC", child | SS_LEFT | SS_NOPREFIX, 0};
        case EditorControlKind::ListEdit:
            return {L"EDIT",
                    child | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL |
                        ES_AUTOHSCROLL,
                    WS_EX_CLIENTEDGE};
        case EditorControlKind::List:
            return {L"LISTBOX", child | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT,
                    WS_EX_CLIENTEDGE};
        case EditorControlKind::Edit: return {L"EDIT", child | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case EditorControlKind::CheckBox: return {L"BUTTON", child | WS_TABSTOP | BS_AUTOCHECKBOX, 0};
        case EditorControlKind::Button: return {L"BUTTON", child | WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY, 0};
        case EditorControlKind::DefaultButton: return {L"BUTTON", child | WS_TABSTOP | BS_DEFPUSHBUTTON | BS_NOTIFY, 0};
    }
    return {L"STATIC", child, 0};
}

void RestoreDialogFocus(const ModelessDialog& dialog, HWND fallback) {
    HWND focus = dialog.lastFocus;
    if (focus == nullptr || !IsWindow(focus) || !IsWindowVisible(focus)) focus = fallback;
    SetFocus(focus);
}

bool HandleDialogMessage(ModelessDialog& dialog, UINT message, WPARAM wParam, LPARAM lParam, HWND fallback,
                         LRESULT& result) {
    result = 0;
    switch (message) {
        case WM_NEXTDLGCTL: {
            HWND next = LOWORD(lParam) != 0 ? reinterpret_cast<HWND>(wParam)
                                            : GetNextDlgTabItem(dialog.window, GetFocus(), wParam != 0);
            if (next != nullptr) SetFocus(next);
            return true;
        }
        case DM_GETDEFID: result = MAKELRESULT(dialog.defaultButton, DC_HASDEFID); return true;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus != nullptr && IsChild(dialog.window, focus)) dialog.lastFocus = focus;
            } else {
                RestoreDialogFocus(dialog, fallback);
            }
            return true;
        default: return false;
    }
}

void FollowDefaultLook(const ModelessDialog& dialog, WPARAM wParam, LPARAM lParam) {
    HWND button = reinterpret_cast<HWND>(lParam);
    HWND defaultButton = GetDlgItem(dialog.window, dialog.defaultButton);
    if (button == nullptr || button == defaultButton) return;
    if (HIWORD(wParam) == BN_SETFOCUS) MoveDefaultLook(defaultButton, button);
    if (HIWORD(wParam) == BN_KILLFOCUS) MoveDefaultLook(button, defaultButton);
}

bool FromOwnControl(HWND window, LPARAM lParam) {
    HWND control = reinterpret_cast<HWND>(lParam);
    if (control == nullptr || !IsChild(window, control)) return false;
    DWORD processId = 0;
    GetWindowThreadProcessId(control, &processId);
    return processId == GetCurrentProcessId();
}

bool HandleDialogFrame(ModelessDialog& dialog, HFONT& font, const DialogFrame& frame, HWND window, UINT message,
                       WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (dialog.window == window &&
        HandleDialogMessage(dialog, message, wParam, lParam, GetDlgItem(window, frame.fallbackId), result)) {
        return true;
    }
    result = 0;
    switch (message) {
        case WM_COMMAND:
            if (FromOwnControl(window, lParam)) frame.command(wParam, lParam);
            return true;
        case WM_CLOSE: frame.close(window); return true;
        case WM_NCDESTROY:
            DeleteObject(font);
            frame.cleared();
            return true;
        default: return false;
    }
}
