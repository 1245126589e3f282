// The paint-time rules and message behaviours on real controls in this process.
#include "hooked_engine.h"

namespace {

HWND AddReportItems(HWND listView) {
    const char* headers[] = {"a", "b"};
    for (int column = 0; column < 2; ++column) {
        LVCOLUMNA info = {};
        info.mask = LVCF_TEXT | LVCF_WIDTH;
        info.cx = 10;
        info.pszText = const_cast<char*>(headers[column]);
        SendMessageA(listView, LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&info));
    }
    LVITEMA item = {};
    item.mask = LVIF_TEXT;
    item.pszText = const_cast<char*>("a rather long first column text");
    SendMessageA(listView, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    item.iSubItem = 1;
    item.pszText = const_cast<char*>("second column, longer still than the first");
    SendMessageA(listView, LVM_SETITEMTEXTA, 0, reinterpret_cast<LPARAM>(&item));
    return listView;
}

int ColumnWidth(HWND listView, int column) {
    return static_cast<int>(SendMessageA(listView, LVM_GETCOLUMNWIDTH, column, 0));
}

TEST_F(HookedEngineTest, ListViewTakesTheExtendedStyleWhenItPaints) {
    StyleSettings settings = {};
    settings.boLVFlag = 1;
    settings.dwLVExStyle = LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT;
    Hook(settings);
    HWND listView = Create(WC_LISTVIEWA, LVS_REPORT);
    SendMessageA(listView, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES);
    RedrawWindow(listView, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(SendMessageA(listView, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0), LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
}

// Counts the extended-style queries that reach one list view while it repaints.
class QueryCounter {
public:
    explicit QueryCounter(HWND listView) : listView_(listView) {
        original_ =
            reinterpret_cast<WNDPROC>(SetWindowLongPtrA(listView, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Count)));
    }
    ~QueryCounter() { SetWindowLongPtrA(listView_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_)); }

    int QueriesOfARepaint() {
        Start();
        return QueriesSinceStartWithARepaint();
    }

    void Start() { queries_ = 0; }
    // A record comes from the driver's process, and this thread repaints while it waits
    // for the call to end: the repaint that the record asks for may be over by then.
    int QueriesSinceStartWithARepaint() {
        RedrawWindow(listView_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return queries_;
    }

private:
    static LRESULT CALLBACK Count(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == LVM_GETEXTENDEDLISTVIEWSTYLE) ++queries_;
        return CallWindowProcA(original_, window, message, wParam, lParam);
    }

    HWND listView_;
    static WNDPROC original_;
    static int queries_;
};

WNDPROC QueryCounter::original_ = nullptr;
int QueryCounter::queries_ = 0;

// The engine's own change passes through its hooks too: it must leave the list view
// settled all the same.
TEST_F(HookedEngineTest, ASettledListViewPaintsWithoutAQueryUntilItsProgramChangesItOrARecordComes) {
    StyleSettings settings = {};
    settings.boLVFlag = 1;
    settings.dwLVExStyle = LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT;
    Hook(settings);
    HWND listView = Create(WC_LISTVIEWA, LVS_REPORT);
    QueryCounter counter(listView);
    const struct {
        const char* what;
        void (*happen)(HWND listView, const StyleSettings& settings);
        int queries;
    } rows[] = {
        {"the program's own style",
         [](HWND list, const StyleSettings&) {
             SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES);
         },
         1},
        {"nothing", [](HWND, const StyleSettings&) {}, 0},
        {"the program's change of one bit",
         [](HWND list, const StyleSettings&) { SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_GRIDLINES, 0); },
         1},
        {"the same record again", [](HWND, const StyleSettings& record) { SetData(record); }, 1},
    };
    for (const auto& row : rows) {
        counter.Start();
        row.happen(listView, settings);
        EXPECT_EQ(counter.QueriesSinceStartWithARepaint(), row.queries) << row.what;
        EXPECT_EQ(SendMessageA(listView, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0), settings.dwLVExStyle) << row.what;
        EXPECT_EQ(counter.QueriesOfARepaint(), 0) << row.what << ": settled";
    }
}

TEST_F(HookedEngineTest, HiddenListViewKeepsItsExtendedStyle) {
    StyleSettings settings = {};
    settings.boLVFlag = 1;
    settings.dwLVExStyle = LVS_EX_GRIDLINES;
    Hook(settings);
    HWND listView = Create(WC_LISTVIEWA, LVS_REPORT);
    ShowWindow(listView, SW_HIDE);
    SendMessageA(listView, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES);
    SendMessageA(listView, WM_PAINT, 0, 0);
    EXPECT_EQ(SendMessageA(listView, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0), LVS_EX_CHECKBOXES);
}

TEST_F(HookedEngineTest, HeaderWidthFitsReportColumnsToTheirContents) {
    HWND listView = AddReportItems(Create(WC_LISTVIEWA, LVS_REPORT, 400));
    HWND twin = AddReportItems(Create(WC_LISTVIEWA, LVS_REPORT, 400));
    for (int column = 0; column < 2; ++column) SendMessageA(twin, LVM_SETCOLUMNWIDTH, column, LVSCW_AUTOSIZE);
    EXPECT_EQ(setHeaderWidth_(listView, LVSCW_AUTOSIZE), 0);
    for (int column = 0; column < 2; ++column) {
        EXPECT_GT(ColumnWidth(listView, column), 10) << column;
        EXPECT_EQ(ColumnWidth(listView, column), ColumnWidth(twin, column)) << column;
    }
}

TEST_F(HookedEngineTest, FocusSizesTheColumnsOfAVisibleReportView) {
    StyleSettings settings = {};
    settings.iLVAutoWidth = LVSCW_AUTOSIZE_USEHEADER;
    Hook(settings);
    HWND listView = AddReportItems(Create(WC_LISTVIEWA, LVS_REPORT, 400));
    SetFocus(listView);
    EXPECT_GT(ColumnWidth(listView, 0), 10);
    EXPECT_GT(ColumnWidth(listView, 1), 10);
}

// The engine opens on a press and a release taken from the queue; a sent one, which
// no click makes, opens nothing.
TEST_F(HookedEngineTest, AClickTakenFromTheQueueOnAnItemPostsADoubleClickASentOneNothing) {
    StyleSettings settings = {};
    settings.boSingleClk = 1;
    Hook(settings);
    HWND listView = AddReportItems(Create(WC_LISTVIEWA, LVS_REPORT, 400));
    PumpMessages();
    RECT label = {LVIR_LABEL, 0, 0, 0};
    ASSERT_TRUE(SendMessageA(listView, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&label)));
    const LPARAM onItem = MAKELPARAM(label.left + 2, label.top + 2);
    const LPARAM belowItems = MAKELPARAM(label.left + 2, 100);
    MSG posted;
    SendMessageA(listView, WM_LBUTTONDOWN, MK_LBUTTON, onItem);
    SendMessageA(listView, WM_LBUTTONUP, 0, onItem);
    EXPECT_FALSE(PeekMessageA(&posted, listView, WM_LBUTTONDBLCLK, WM_LBUTTONDBLCLK, PM_REMOVE));

    for (const LPARAM at : {belowItems, onItem}) {
        PostMessageA(listView, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageA(listView, WM_LBUTTONUP, 0, at);
        int doubleClicks = 0;
        LPARAM doubleClickAt = 0;
        for (MSG taken; PeekMessageA(&taken, nullptr, 0, 0, PM_REMOVE);) {
            if (taken.message == WM_LBUTTONDBLCLK) {
                ++doubleClicks;
                doubleClickAt = taken.lParam;
            }
            DispatchMessageA(&taken);
        }
        EXPECT_EQ(doubleClicks, at == onItem ? 1 : 0) << "at y " << HIWORD(at);
        if (at == onItem) {
            EXPECT_EQ(doubleClickAt, onItem);
        }
    }
}

TEST_F(HookedEngineTest, MouseOverTheMenuBarPostsKeyMenu) {
    StyleSettings settings = {};
    settings.boMenuHotTrack = 1;
    Hook(settings);
    MSG posted;
    SendMessageA(parent_, WM_NCMOUSEMOVE, HTCAPTION, 0);
    EXPECT_FALSE(PeekMessageA(&posted, parent_, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE));
    SendMessageA(parent_, WM_NCMOUSEMOVE, HTMENU, 0);
    // Taken off the queue undispatched: dispatching it would open menu mode.
    ASSERT_TRUE(PeekMessageA(&posted, parent_, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE));
    EXPECT_EQ(posted.wParam, WPARAM(SC_KEYMENU));
    EXPECT_EQ(posted.lParam, 0);
}

}  // namespace
