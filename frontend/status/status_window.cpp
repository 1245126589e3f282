#include "status/status_window.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "ground/modeless_dialog.h"
#include "ground/pixel_rect.h"
#include "ground/text_ids.h"
#include "ground/texts.h"
#include "ground/twips.h"
#include "ground/window_font.h"
#include "status/cell_tips.h"

namespace {

constexpr wchar_t kClassName[] = L"TolvaniStatusWindow";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
constexpr int kClientWidthTwips = 9600;
constexpr int kClientHeightTwips = 5400;
// The least client area: room for the buttons, the summary and a few rows.
constexpr int kLeastClientWidthTwips = 4800;
constexpr int kLeastListHeightTwips = 1440;

// The layout, in twips: the list fills what the summary and the buttons below it leave.
constexpr int kMarginTwips = 120;
constexpr int kGapTwips = 120;
constexpr int kSummaryHeightTwips = 240;
constexpr int kButtonHeightTwips = 360;
constexpr int kLeastButtonWidthTwips = 1320;
// Each side of a button's caption, and of a column's header at the least.
constexpr int kCaptionPaddingTwips = 180;
constexpr int kHeaderMarginTwips = 90;

enum ItemId { kList = 100, kSummary, kRefresh, kClose = IDCANCEL };

struct ItemRow {
    ItemId id;
    const wchar_t* className;
    TextId caption;  // 0: none
    DWORD style;
};

// In keyboard order; the buttons from left to right.
const ItemRow kItems[] = {
    {kList, WC_LISTVIEWW, kNoText, WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS},
    {kSummary, L"STATIC", kNoText, SS_LEFT | SS_NOPREFIX},
    {kRefresh, L"BUTTON", IDS_STATUS_REFRESH, WS_TABSTOP | BS_PUSHBUTTON},
    {kClose, L"BUTTON", IDS_STATUS_CLOSE, WS_TABSTOP | BS_DEFPUSHBUTTON},
};
const ItemId kButtons[] = {kRefresh, kClose};

// Widths before the first fill; a fill fits each column to its cells and its header.
struct ColumnRow {
    TextId caption;
    int widthTwips;
};

const ColumnRow kColumns[] = {
    {IDS_STATUS_PROGRAM, 1700}, {IDS_STATUS_WINDOW_TITLE, 2300}, {IDS_STATUS_PROCESS_ID, 700},
    {IDS_STATUS_BITS, 600},     {IDS_STATUS_STATE, 4000},
};
constexpr int kColumnCount = static_cast<int>(sizeof kColumns / sizeof kColumns[0]);

const wchar_t* CaptionOf(TextId id) { return id != 0 ? Text(id).c_str() : L""; }

struct StatusState {
    ModelessDialog dialog;
    HFONT font = nullptr;
    StatusContext (*context)() = nullptr;
    ScreenDpi dpi{96, 96};
};
StatusState g_status;

HWND Item(ItemId id) { return GetDlgItem(g_status.dialog.window, id); }

int X(int twips) { return TwipsToPixels(twips, g_status.dpi.x); }
int Y(int twips) { return TwipsToPixels(twips, g_status.dpi.y); }

// The caption in the window's font, with room each side; never narrower than the
// least width, so that short captions keep one size.
int ButtonWidth(ItemId id) {
    wchar_t caption[64] = {};
    GetWindowTextW(Item(id), caption, 64);
    HDC dc = GetDC(Item(id));
    HGDIOBJ old = SelectObject(dc, g_status.font);
    RECT extent{};
    DrawTextW(dc, caption, -1, &extent, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, old);
    ReleaseDC(Item(id), dc);
    return std::max<int>(X(kLeastButtonWidthTwips), extent.right + 2 * X(kCaptionPaddingTwips));
}

int ButtonsWidth() {
    int width = 0;
    for (ItemId id : kButtons) width += (width == 0 ? 0 : X(kGapTwips)) + ButtonWidth(id);
    return width;
}

void Place(ItemId id, int left, int top, int width, int height) {
    SetWindowPos(Item(id), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The buttons at the bottom right, the summary above them, the list above that.
void LayOut(int width, int height) {
    const int buttonsTop = height - Y(kMarginTwips) - Y(kButtonHeightTwips);
    int right = width - X(kMarginTwips);
    for (auto id = std::rbegin(kButtons); id != std::rend(kButtons); ++id) {
        const int buttonWidth = ButtonWidth(*id);
        Place(*id, right - buttonWidth, buttonsTop, buttonWidth, Y(kButtonHeightTwips));
        right -= buttonWidth + X(kGapTwips);
    }
    const int summaryTop = buttonsTop - Y(kGapTwips) - Y(kSummaryHeightTwips);
    const int inner = width - 2 * X(kMarginTwips);
    Place(kSummary, X(kMarginTwips), summaryTop, inner, Y(kSummaryHeightTwips));
    Place(kList, X(kMarginTwips), Y(kMarginTwips), inner, summaryTop - Y(kGapTwips) - Y(kMarginTwips));
}

POINT LeastFrameSize() {
    const int width = std::max(X(kLeastClientWidthTwips), ButtonsWidth() + 2 * X(kMarginTwips));
    const int height = 2 * Y(kMarginTwips) + Y(kLeastListHeightTwips) + 2 * Y(kGapTwips) + Y(kSummaryHeightTwips) +
                       Y(kButtonHeightTwips);
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, kStyle, FALSE, WS_EX_APPWINDOW);
    return POINT{frame.right - frame.left, frame.bottom - frame.top};
}

// LVM_INSERTCOLUMNW, or LVM_SETCOLUMNW for the columns there.
void SetColumns(HWND list, UINT message) {
    for (int i = 0; i < kColumnCount; ++i) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = const_cast<wchar_t*>(CaptionOf(kColumns[i].caption));
        column.cx = X(kColumns[i].widthTwips);
        SendMessageW(list, message, i, reinterpret_cast<LPARAM>(&column));
    }
}

// Each column as wide as its widest cell or its header, whichever is wider. The list's
// own fit to the header leaves its text no margin: a short header showed "...".
void FitColumns(HWND list) {
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    const int margin = static_cast<int>(SendMessageW(header, HDM_GETBITMAPMARGIN, 0, 0));
    HDC dc = GetDC(header);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(header, WM_GETFONT, 0, 0)));
    for (int i = 0; i < kColumnCount; ++i) {
        RECT extent{};
        DrawTextW(dc, CaptionOf(kColumns[i].caption), -1, &extent, DT_CALCRECT | DT_SINGLELINE);
        SendMessageW(list, LVM_SETCOLUMNWIDTH, i, LVSCW_AUTOSIZE);
        const int cells = static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, i, 0));
        const int headerWidth = extent.right + 2 * std::max(margin, X(kHeaderMarginTwips)) + 2;
        SendMessageW(list, LVM_SETCOLUMNWIDTH, i, std::max(cells, headerWidth));
    }
    SelectObject(dc, old);
    ReleaseDC(header, dc);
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
    FitColumns(list);
    CellsChanged();
    SetWindowTextW(Item(kSummary), ReachSummary(counts).c_str());
}

void OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (id == kRefresh) FollowDefaultLook(g_status.dialog, wParam, lParam);
    if (HIWORD(wParam) != BN_CLICKED) return;
    if (id == kRefresh) Fill();
    if (id == kClose) DestroyWindow(g_status.dialog.window);
}

constexpr DialogFrame kStatusFrame{kList, OnCommand, [](HWND window) { DestroyWindow(window); },
                                   [] { g_status = StatusState{}; }};

LRESULT CALLBACK StatusProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT answer = 0;
    if (HandleDialogFrame(g_status.dialog, g_status.font, kStatusFrame, window, message, wParam, lParam, answer))
        return answer;
    switch (message) {
        case WM_SIZE:
            if (g_status.dialog.window == window && wParam != SIZE_MINIMIZED) LayOut(LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_GETMINMAXINFO:
            if (g_status.dialog.window == window)
                reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = LeastFrameSize();
            return 0;
        default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

void CreateStatusWindow(HWND owner, ScreenDpi dpi) {
    const HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    RegisterDialogClass(instance, kClassName, StatusProc);
    g_status.dpi = dpi;
    g_status.font = CreateWindowFont(dpi.y, FW_NORMAL, false);
    HWND window = CreateWindowExW(WS_EX_APPWINDOW, kClassName, Text(IDS_STATUS_TITLE).c_str(), kStyle, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 0, 0, owner, nullptr, instance, nullptr);
    g_status.dialog = ModelessDialog{window, kClose, nullptr};
    for (const ItemRow& row : kItems) {
        HWND created =
            CreateWindowExW(0, row.className, CaptionOf(row.caption), WS_CHILD | WS_VISIBLE | row.style, 0, 0, 0, 0,
                            window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), instance, nullptr);
        SendMessageW(created, WM_SETFONT, reinterpret_cast<WPARAM>(g_status.font), FALSE);
    }
    SendMessageW(Item(kList), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    SetColumns(Item(kList), LVM_INSERTCOLUMNW);
    AttachCellTips(Item(kList), window);
    // Sized once the controls are there, so that the first WM_SIZE lays them out.
    const POINT least = LeastFrameSize();
    RECT frame{0, 0, X(kClientWidthTwips), Y(kClientHeightTwips)};
    AdjustWindowRectEx(&frame, kStyle, FALSE, WS_EX_APPWINDOW);
    SetWindowPos(window, nullptr, 0, 0, std::max<int>(frame.right - frame.left, least.x),
                 std::max<int>(frame.bottom - frame.top, least.y), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void OpenStatusWindow(HWND owner, StatusContext (*context)(), ScreenDpi dpi) {
    if (g_status.dialog.window == nullptr) CreateStatusWindow(owner, dpi);
    g_status.context = context;
    Fill();
    ShowWindow(g_status.dialog.window, SW_SHOW);
    SetForegroundWindow(g_status.dialog.window);
    RestoreDialogFocus(g_status.dialog, Item(kList));
}

HWND StatusWindow() { return g_status.dialog.window; }

// The verdicts are texts too: the list is read anew. The buttons fit their new
// captions, so the window is laid out again.
void RelabelStatusWindow() {
    HWND window = g_status.dialog.window;
    if (window == nullptr) return;
    const HFONT old = g_status.font;
    g_status.font = CreateWindowFont(g_status.dpi.y, FW_NORMAL, false);
    SetWindowTextW(window, Text(IDS_STATUS_TITLE).c_str());
    for (const ItemRow& row : kItems) {
        SendMessageW(Item(row.id), WM_SETFONT, reinterpret_cast<WPARAM>(g_status.font), TRUE);
        if (row.caption != 0) SetWindowTextW(Item(row.id), Text(row.caption).c_str());
    }
    SetColumns(Item(kList), LVM_SETCOLUMNW);
    DeleteObject(old);
    Fill();
    RECT client{};
    GetClientRect(window, &client);
    LayOut(client.right, client.bottom);
}

bool PreTranslateStatusWindow(MSG& msg) {
    return g_status.dialog.window != nullptr && IsDialogMessageW(g_status.dialog.window, &msg);
}
