#include "status/cell_tips.h"

#include <commctrl.h>
#include <windowsx.h>

namespace {

// The room a report list leaves round a cell's text, a few pixels each side.
constexpr int kCellTextPadding = 12;

struct CellTips {
    HWND list = nullptr;
    HWND tip = nullptr;
    WNDPROC listProcedure = nullptr;
    int row = -1;
    int column = -1;
};
CellTips g_tips;

std::wstring CellText(HWND list, int row, int column) {
    std::wstring text(1024, L'\0');
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = &text[0];
    item.cchTextMax = static_cast<int>(text.size());
    text.resize(static_cast<size_t>(SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item))));
    return text;
}

// The cell's label as the list draws it, cut to the part of it inside the list.
RECT CellRect(HWND list, int row, int column) {
    RECT cell{};
    cell.top = column;
    cell.left = LVIR_LABEL;
    SendMessageW(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
    // Column 0's sub-item rectangle is the whole row; its label is the item's.
    if (column == 0) {
        cell.left = LVIR_LABEL;
        SendMessageW(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
    }
    RECT client;
    GetClientRect(list, &client);
    IntersectRect(&cell, &cell, &client);
    return cell;
}

LVHITTESTINFO CellAt(HWND list, POINT point) {
    LVHITTESTINFO hit{};
    hit.pt = point;
    if (SendMessageW(list, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)) < 0 || (hit.flags & LVHT_ONITEM) == 0)
        hit.iItem = -1;
    return hit;
}

// Over a new cell the tip takes that cell's rectangle and its text, none for a cell
// shown whole, so the tip appears only where a text is cut.
void FollowPointer(POINT point) {
    const LVHITTESTINFO hit = CellAt(g_tips.list, point);
    if (hit.iItem == g_tips.row && hit.iSubItem == g_tips.column) return;
    g_tips.row = hit.iItem;
    g_tips.column = hit.iSubItem;
    std::wstring text = CutCellText(g_tips.list, point);
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = g_tips.list;
    tool.uId = 1;
    if (hit.iItem >= 0) tool.rect = CellRect(g_tips.list, hit.iItem, hit.iSubItem);
    SendMessageW(g_tips.tip, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
    tool.lpszText = &text[0];
    SendMessageW(g_tips.tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    if (text.empty()) SendMessageW(g_tips.tip, TTM_POP, 0, 0);
}

LRESULT CALLBACK ListProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    const WNDPROC original = g_tips.listProcedure;
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
        if (message == WM_MOUSEMOVE) FollowPointer(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        MSG relayed{list, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
        SendMessageW(g_tips.tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        DestroyWindow(g_tips.tip);
        g_tips = CellTips{};
    }
    return CallWindowProcW(original, list, message, wParam, lParam);
}

}  // namespace

std::wstring CutCellText(HWND list, POINT point) {
    const LVHITTESTINFO hit = CellAt(list, point);
    if (hit.iItem < 0) return std::wstring();
    const std::wstring text = CellText(list, hit.iItem, hit.iSubItem);
    const RECT cell = CellRect(list, hit.iItem, hit.iSubItem);
    const int width =
        static_cast<int>(SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text.c_str())));
    return width + kCellTextPadding > cell.right - cell.left ? text : std::wstring();
}

void AttachCellTips(HWND list, HWND owner) {
    g_tips.list = list;
    g_tips.tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                                 reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE)), nullptr);
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = list;
    tool.uId = 1;
    tool.lpszText = const_cast<wchar_t*>(L"");
    SendMessageW(g_tips.tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // The whole of a long verdict, on lines as wide as half the screen.
    SendMessageW(g_tips.tip, TTM_SETMAXTIPWIDTH, 0, GetSystemMetrics(SM_CXSCREEN) / 2);
    g_tips.listProcedure =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ListProcedure)));
}

void CellsChanged() {
    g_tips.row = -1;
    g_tips.column = -1;
    if (g_tips.tip != nullptr) SendMessageW(g_tips.tip, TTM_POP, 0, 0);
}

HWND CellTipWindow() { return g_tips.tip; }
