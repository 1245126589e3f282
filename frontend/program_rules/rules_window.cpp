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

struct ControlClass {
    const wchar_t* name;
    DWORD style;
    DWORD exStyle;
};

ControlClass ClassOf(RulesKind kind) {
    const DWORD child = WS_CHILD | WS_VISIBLE;
    switch (kind) {
        // A file name's '&' shows as itself.
        case RulesKind::Label: return {L"STATIC", child | SS_LEFT | SS_NOPREFIX, 0};
        case RulesKind::List:
            return {L"LISTBOX", child | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT,
                    WS_EX_CLIENTEDGE};
        case RulesKind::Edit: return {L"EDIT", child | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case RulesKind::CheckBox: return {L"BUTTON", child | WS_TABSTOP | BS_AUTOCHECKBOX, 0};
        case RulesKind::Button: return {L"BUTTON", child | WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY, 0};
        case RulesKind::DefaultButton: return {L"BUTTON", child | WS_TABSTOP | BS_DEFPUSHBUTTON | BS_NOTIFY, 0};
    }
    return {L"STATIC", child, 0};
}

}  // namespace

RulesWindow CreateRulesWindow(HWND owner, const RulesWindowLayout& layout, const wchar_t* className,
                              WNDPROC procedure, TextId title) {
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
        const ControlClass control = ClassOf(row.kind);
        const RECT rect = ToPixels(row.rect, dpi.x, dpi.y);
        HWND created = CreateWindowExW(control.exStyle, control.name, Text(row.caption).c_str(), control.style, rect.left, rect.top,
                                       rect.right - rect.left, rect.bottom - rect.top, made.window,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), instance, nullptr);
        SendMessageW(created, WM_SETFONT, reinterpret_cast<WPARAM>(made.font), FALSE);
        if (row.kind == RulesKind::List) {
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
