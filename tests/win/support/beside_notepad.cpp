#include "beside_notepad.h"

#include "lifecycle_fixture.h"

namespace {

int g_downs = 0;
bool g_answered = false;

LRESULT CALLBACK ChooseItem(int code, WPARAM wParam, LPARAM lParam) {
    const CWPSTRUCT& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent.message == WM_INITMENUPOPUP) {
        HMENU menu = reinterpret_cast<HMENU>(sent.wParam);
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            wchar_t text[256] = {};
            GetMenuStringW(menu, i, text, 256, MF_BYPOSITION);
            if (std::wstring(text).find(L"notepad.exe — ") == 0) g_downs = i + 1;
        }
    }
    if (code == HC_ACTION && sent.message == WM_ENTERIDLE && !g_answered) {
        g_answered = true;
        for (int i = 0; i < g_downs; ++i) PostMessageW(sent.hwnd, WM_KEYDOWN, VK_DOWN, 0);
        PostMessageW(sent.hwnd, WM_KEYDOWN, g_downs > 0 ? VK_RETURN : VK_ESCAPE, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

bool ChooseNotepadFromMenu(void (*open)()) {
    g_downs = 0;
    g_answered = false;
    WatchPopups(PopupAnswer::Leave);
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, ChooseItem, nullptr, GetCurrentThreadId());
    open();
    UnhookWindowsHookEx(hook);
    WatchPopups(PopupAnswer::Cancel);
    Pump();
    return g_downs > 0;
}
