#include "program_rules/rules_window.h"

#include "ground/modeless_dialog.h"
#include "ground/pixel_rect.h"
#include "ground/texts.h"
#include "ground/window_font.h"

namespace {

// Not a pop-up: the owner's minimize, which hides its pop-ups, leaves it alone.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

// The list's second column, the features, starts here (in dialog units).
constexpr int kListTabStop = 80;

}  // namespace

RulesWindow CreateRulesWindow(HWND owner, const RulesWindowLayout& layout, const wchar_t* className, WNDPROC procedure,
                              TextId title) {
    const HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
    RegisterDialogClass(instance, className, procedure);
    const ScreenDpi dpi = ReadScreenDpi();
    RECT frame = ToPixels(TwipsRect{0, 0, layout.clientWidthTwips, layout.clientHeightTwips}, dpi.x, dpi.y);
    // Owned windows get no taskbar button; this one may be all of TOLVANI on the screen.
    AdjustWindowRectEx(&frame, kWindowStyle, FALSE, WS_EX_APPWINDOW);
    const RulesWindow made{
        CreateWindowExW(WS_EX_APPWINDOW, className, Text(title != kNoText ? title : layout.title).c_str(), kWindowStyle,
                        CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, owner,
                        nullptr, instance, nullptr),
        CreateWindowFont(dpi.y, FW_NORMAL, false)};
    for (std::size_t i = 0; i < layout.count; ++i) {
        const RulesRow& row = layout.rows[i];
        const ControlClass control = ControlClassOf(row.kind);
        const RECT rect = ToPixels(row.rect, dpi.x, dpi.y);
        HWND created = CreateWindowExW(control.exStyle, control.name, Text(row.caption).c_str(), control.style,
                                       rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, made.window,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), instance, nullptr);
        SendMessageW(created, WM_SETFONT, reinterpret_cast<WPARAM>(made.font), FALSE);
        if (row.kind == EditorControlKind::List) {
            const int stop = kListTabStop;
            SendMessageW(created, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
        }
    }
    return made;
}

HFONT RelabelRulesWindow(HWND window, const RulesWindowLayout& layout, HFONT font, TextId title) {
    if (window == nullptr) return font;
    HFONT made = CreateWindowFont(ReadScreenDpi().y, FW_NORMAL, false);
    SetWindowTextW(window, Text(title != kNoText ? title : layout.title).c_str());
    for (std::size_t i = 0; i < layout.count; ++i) {
        const RulesRow& row = layout.rows[i];
        HWND control = GetDlgItem(window, row.id);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(made), TRUE);
        if (row.caption != kNoText) SetWindowTextW(control, Text(row.caption).c_str());
    }
    DeleteObject(font);
    return made;
}
