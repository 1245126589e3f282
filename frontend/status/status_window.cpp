#include "status/status_window.h"

#include <commctrl.h>

#include <string>

#include "ground/modeless_dialog.h"
#include "ground/pixel_rect.h"
#include "ground/twips.h"
#include "ground/window_font.h"

namespace {

constexpr wchar_t kClassName[] = L"TolvaniStatusWindow";
constexpr wchar_t kTitle[] = L"動作状況";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr int kClientWidthTwips = 9600;
constexpr int kClientHeightTwips = 5400;

enum ItemId { kList = 100, kSummary, kRefresh, kClose = IDCANCEL };

struct ItemRow {
    ItemId id;
    const wchar_t* className;
    const wchar_t* caption;
    DWORD style;
    TwipsRect rect;
};

const ItemRow kItems[] = {
    {kList, WC_LISTVIEWW, L"", WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
     {120, 120, 9360, 4320}},
    {kSummary, L"STATIC", L"", SS_LEFT | SS_NOPREFIX, {120, 4560, 6360, 240}},
    {kRefresh, L"BUTTON", L"最新の情報に更新(&R)", WS_TABSTOP | BS_PUSHBUTTON, {6600, 4920, 1440, 360}},
    {kClose, L"BUTTON", L"閉じる", WS_TABSTOP | BS_DEFPUSHBUTTON, {8160, 4920, 1320, 360}},
};

struct ColumnRow {
    const wchar_t* caption;
    int widthTwips;
};

const ColumnRow kColumns[] = {
    {L"プログラム", 1700}, {L"タイトル", 2300}, {L"PID", 700}, {L"ビット", 600}, {L"状態", 4000},
};

struct StatusState {
    ModelessDialog dialog;
    HFONT font = nullptr;
    StatusContext (*context)() = nullptr;
    int dpiX = 96;
};
StatusState g_status;

HWND Item(ItemId id) { return GetDlgItem(g_status.dialog.window, id); }

void AddColumns(HWND list) {
    for (int i = 0; i < static_cast<int>(sizeof kColumns / sizeof kColumns[0]); ++i) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = const_cast<wchar_t*>(kColumns[i].caption);
        column.cx = TwipsToPixels(kColumns[i].widthTwips, g_status.dpiX);
        SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
}

void SetCell(HWND list, int row, int column, const std::wstring& text) {
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = const_cast<wchar_t*>(text.c_str());
    SendMessageW(list, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
}

void Fill() {
    HWND list = Item(kList);
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    int counts[kReachCount] = {};
    const std::vector<ProgramStatus> rows = ReadProgramStatus(g_status.context());
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const ProgramStatus& status = rows[i];
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        item.pszText = const_cast<wchar_t*>(status.file.c_str());
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        SetCell(list, i, 1, status.title);
        SetCell(list, i, 2, std::to_wstring(status.processId));
        SetCell(list, i, 3, status.is64Bit ? L"64" : L"32");
        SetCell(list, i, 4, status.verdict.text);
        ++counts[static_cast<int>(status.verdict.reach)];
    }
    SetWindowTextW(Item(kSummary), ReachSummary(counts).c_str());
}

void OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (id == kRefresh) FollowDefaultLook(g_status.dialog, wParam, lParam);
    if (HIWORD(wParam) != BN_CLICKED) return;
    if (id == kRefresh) Fill();
    if (id == kClose) DestroyWindow(g_status.dialog.window);
}

LRESULT CALLBACK StatusProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT answer = 0;
    if (g_status.dialog.window == window &&
        HandleDialogMessage(g_status.dialog, message, wParam, lParam, Item(kList), answer)) {
        return answer;
    }
    switch (message) {
        case WM_COMMAND: if (FromOwnControl(window, lParam)) OnCommand(wParam, lParam); return 0;
        case WM_CLOSE: DestroyWindow(window); return 0;
        case WM_NCDESTROY:
            DeleteObject(g_status.font);
            g_status = StatusState{};
            return 0;
        default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

void CreateStatusWindow(HWND owner) {
    const HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    RegisterDialogClass(instance, kClassName, StatusProc);
    const ScreenDpi dpi = ReadScreenDpi();
    g_status.dpiX = dpi.x;
    RECT frame = ToPixels(TwipsRect{0, 0, kClientWidthTwips, kClientHeightTwips}, dpi.x, dpi.y);
    AdjustWindowRectEx(&frame, kStyle, FALSE, WS_EX_APPWINDOW);
    g_status.font = CreateWindowFont(dpi.y, FW_NORMAL, false);
    HWND window = CreateWindowExW(WS_EX_APPWINDOW, kClassName, kTitle, kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                  frame.right - frame.left, frame.bottom - frame.top, owner, nullptr, instance, nullptr);
    g_status.dialog = ModelessDialog{window, kClose, nullptr};
    for (const ItemRow& row : kItems) {
        const RECT rect = ToPixels(row.rect, dpi.x, dpi.y);
        HWND created = CreateWindowExW(0, row.className, row.caption, WS_CHILD | WS_VISIBLE | row.style, rect.left,
                                       rect.top, rect.right - rect.left, rect.bottom - rect.top, window,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), instance, nullptr);
        SendMessageW(created, WM_SETFONT, reinterpret_cast<WPARAM>(g_status.font), FALSE);
    }
    SendMessageW(Item(kList), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    AddColumns(Item(kList));
}

}  // namespace

void OpenStatusWindow(HWND owner, StatusContext (*context)()) {
    if (g_status.dialog.window == nullptr) CreateStatusWindow(owner);
    g_status.context = context;
    Fill();
    ShowWindow(g_status.dialog.window, SW_SHOW);
    SetForegroundWindow(g_status.dialog.window);
    RestoreDialogFocus(g_status.dialog, Item(kList));
}

HWND StatusWindow() { return g_status.dialog.window; }

bool PreTranslateStatusWindow(MSG& msg) {
    return g_status.dialog.window != nullptr && IsDialogMessageW(g_status.dialog.window, &msg);
}
