#include "form_fixture.h"

#include <commctrl.h>

#include "app/controller.h"
#include "settings/language_key.h"
#include "settings/settings_file.h"
#include "window/settings_window.h"

namespace {

WNDPROC g_formProc = nullptr;
FormAtCreation g_atCreation{};

bool IsCommand(int id) {
    switch (id) {
        case IDC_OK_BUTTON:
        case IDC_CANCEL_BUTTON:
        case IDC_APPLY_BUTTON:
        case IDC_HELP_BUTTON:
        case IDM_SETTINGS:
        case IDM_UPDATE:
        case IDM_ABOUT:
        case IDM_EXCLUDED_PROGRAMS:
        case IDM_EXIT:
        case IDC_HOME_PAGE_LINK:
        case IDC_MAIL_LINK: return true;
        default: return false;
    }
}

LRESULT CALLBACK Recorder(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && HIWORD(wParam) == 0 && IsCommand(LOWORD(wParam))) {
        RecordedCommands().push_back(LOWORD(wParam));
        return 0;
    }
    if (message == WM_INITMENUPOPUP) {
        ++RecordedPopups().count;
        RecordedPopups().defaultItem = GetMenuDefaultItem(reinterpret_cast<HMENU>(wParam), FALSE, 0);
        PostMessageW(window, WM_CANCELMODE, 0, 0);
    }
    return CallWindowProcW(g_formProc, window, message, wParam, lParam);
}

}  // namespace

HWND Form() {
    static HWND form = [] {
        // The tests read the Japanese texts: the settings file chooses them.
        const bool hadFile = GetFileAttributesW(GetIniPath().c_str()) != INVALID_FILE_ATTRIBUTES;
        SaveLanguageKey(L"ja");
        HWND window = controller::Start(GetModuleHandleW(nullptr), false);
        if (hadFile)
            SaveLanguageKey(L"");
        else
            DeleteFileW(GetIniPath().c_str());
        g_atCreation.visible = IsWindowVisible(window) != 0;
        g_atCreation.selectedTab =
            static_cast<int>(SendMessageW(settings_window::Control(IDC_PAGE_TABS), TCM_GETCURSEL, 0, 0));
        for (int i = 0; i < kPageCount; ++i) {
            if (HasStyle(settings_window::Control(PageId(i)), WS_VISIBLE)) g_atCreation.visiblePages |= 1u << i;
        }
        g_formProc =
            reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Recorder)));
        ShowWindow(window, SW_SHOWNORMAL);
        SetForegroundWindow(window);
        Pump(200);
        return window;
    }();
    return form;
}

HWND Ctl(ControlId id) {
    Form();
    return settings_window::Control(id);
}

const FormAtCreation& AtCreation() {
    Form();
    return g_atCreation;
}

void Pump(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    do {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (settings_window::PreTranslate(msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(1);
    } while (GetTickCount() - start < milliseconds);
}

std::vector<int>& RecordedCommands() {
    static std::vector<int> commands;
    return commands;
}

PopupSeen& RecordedPopups() {
    static PopupSeen seen;
    return seen;
}

bool HasStyle(HWND window, DWORD style) {
    return (static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)) & style) == style;
}

RECT RectOnParent(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}
