// The samples on the real window: each box ticked alone, as the user ticks it, gives
// its page's sample the bits that the design's tables give that box, with the 全般
// switch on; switched off, the plain control. A record put into the window (as
// キャンセル and a reload put the file's) takes them back, and the placement list moves
// the sample's tabs.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"
#include "window/samples.h"
#include "window/settings_window.h"
#include "window/window_layout.h"
#include "window/window_mapping.h"

namespace {

void ShowPage(int index) { SendMessageW(Ctl(IDC_PAGE_TABS), TCM_SETCURFOCUS, index, 0); }

DWORD StyleBits(HWND control, DWORD mask) { return static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE)) & mask; }

DWORD ExtendedBits(HWND control, UINT getMessage) {
    return getMessage == 0 ? 0 : static_cast<DWORD>(SendMessageW(control, getMessage, 0, 0));
}

struct BoxCase {
    const char* what;
    int page;
    int sample;
    ControlId box;
    ControlId switchBox;
    DWORD mask;       // the bits of the style word the page's rules manage
    DWORD style;      // under the mask, with the switch on
    UINT getMessage;  // reads the extended style, or 0
    DWORD extended;   // with the switch on
};

const BoxCase kBoxCases[] = {
    {"tree, track select", 1, 0, IDC_TV_TRACK_SELECT, IDC_TREE_VIEW_ON, 0x1300, 0x0200, 0, 0},
    {"tree, check boxes", 1, 0, IDC_TV_CHECK_BOXES, IDC_TREE_VIEW_ON, 0x1300, 0x0100, 0, 0},
    {"tree, full row", 1, 0, IDC_TV_FULL_ROW_SELECT, IDC_TREE_VIEW_ON, 0x1300, 0x1000, 0, 0},
    {"list, grid lines", 2, 1, IDC_LV_GRID_LINES, IDC_LIST_VIEW_ON, 0, 0, LVM_GETEXTENDEDLISTVIEWSTYLE, 0x0001},
    {"list, track select", 2, 1, IDC_LV_TRACK_SELECT, IDC_LIST_VIEW_ON, 0, 0, LVM_GETEXTENDEDLISTVIEWSTYLE, 0x0008},
    {"list, check boxes", 2, 1, IDC_LV_CHECK_BOXES, IDC_LIST_VIEW_ON, 0, 0, LVM_GETEXTENDEDLISTVIEWSTYLE, 0x0004},
    {"list, header drag", 2, 1, IDC_LV_HEADER_DRAG_DROP, IDC_LIST_VIEW_ON, 0, 0, LVM_GETEXTENDEDLISTVIEWSTYLE, 0x0010},
    {"list, full row", 2, 1, IDC_LV_FULL_ROW_SELECT, IDC_LIST_VIEW_ON, 0, 0, LVM_GETEXTENDEDLISTVIEWSTYLE, 0x0020},
    {"list, one click", 2, 1, IDC_LV_ONE_CLICK_ACTIVATE, IDC_LIST_VIEW_ON, 0, 0, LVM_GETEXTENDEDLISTVIEWSTYLE, 0x0040},
    {"list, two clicks", 2, 1, IDC_LV_TWO_CLICK_ACTIVATE, IDC_LIST_VIEW_ON, 0, 0, LVM_GETEXTENDEDLISTVIEWSTYLE, 0x0080},
    {"list, underline hot", 2, 1, IDC_LV_UNDERLINE_HOT, IDC_LIST_VIEW_ON, 0, 0, LVM_GETEXTENDEDLISTVIEWSTYLE, 0x0800},
    {"list, underline cold", 2, 1, IDC_LV_UNDERLINE_COLD, IDC_LIST_VIEW_ON, 0, 0, LVM_GETEXTENDEDLISTVIEWSTYLE, 0x1000},
    {"list, flat scroll bars", 2, 1, IDC_LV_FLAT_SCROLL_BARS, IDC_LIST_VIEW_ON, 0, 0, LVM_GETEXTENDEDLISTVIEWSTYLE,
     0x0100},
    {"tool bar, flat", 3, 2, IDC_TB_FLAT, IDC_TOOL_BAR_ON, 0x0800, 0x0800, 0, 0},
    {"tabs, hot track", 4, 3, IDC_TC_HOT_TRACK, IDC_TAB_ON, 0x00CA, 0x0040, 0, 0},
    {"button tabs, hot track not for them", 4, 4, IDC_TC_HOT_TRACK, IDC_TAB_ON, 0x00CA, 0, TCM_GETEXTENDEDSTYLE, 0},
    {"button tabs, flat buttons", 4, 4, IDC_TC_FLAT_BUTTONS, IDC_TAB_ON, 0x00CA, 0x0008, TCM_GETEXTENDEDSTYLE, 0},
    {"plain tabs, flat buttons not for them", 4, 3, IDC_TC_FLAT_BUTTONS, IDC_TAB_ON, 0x00CA, 0, 0, 0},
    {"button tabs, flat separators", 4, 4, IDC_TC_FLAT_SEPARATORS, IDC_TAB_ON, 0x00CA, 0, TCM_GETEXTENDEDSTYLE, 0x0001},
    {"header, hot track", 5, 5, IDC_HD_HOT_TRACK, IDC_HEADER_ON, 0x0004, 0x0004, 0, 0},
    {"progress bar, smooth", 6, 6, IDC_PB_SMOOTH, IDC_PROGRESS_BAR_ON, 0x0001, 0x0001, 0, 0},
    {"track bar, tool tips", 7, 7, IDC_TR_TOOL_TIPS, IDC_TRACK_BAR_ON, 0x0100, 0x0100, 0, 0},
};

class Samples : public ::testing::Test {
protected:
    void SetUp() override {
        Form();
        settings_window::SettingsToControls(StyleSettings{});
    }
    void TearDown() override {
        settings_window::SettingsToControls(StyleSettings{});
        ShowPage(0);
    }
};

// The box clicked as the user clicks it; its page shows, the switch is set beforehand.
TEST_F(Samples, EachBoxAloneGivesItsSampleTheDesignsBitsWithTheSwitchOnAndNoneOff) {
    for (const BoxCase& c : kBoxCases) {
        for (const bool on : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (on ? ", switch on" : ", switch off"));
            settings_window::SettingsToControls(StyleSettings{});
            settings_window::SetControlValue(c.switchBox, on ? 1 : 0);
            ShowPage(c.page);
            SendMessageW(Ctl(c.box), BM_CLICK, 0, 0);
            ASSERT_EQ(settings_window::GetControlValue(c.box), 1);
            HWND sample = settings_window::SampleControl(c.sample);
            ASSERT_NE(sample, nullptr);
            EXPECT_TRUE(IsWindowVisible(sample));
            EXPECT_EQ(StyleBits(sample, c.mask), on ? c.style : 0u);
            EXPECT_EQ(ExtendedBits(sample, c.getMessage), on ? c.extended : 0u);
            EXPECT_EQ(StyleBits(sample, 0xFFFF) & ~c.mask, kSampleRows[c.sample].ownStyle & ~c.mask)
                << "the sample's own style stays";
        }
    }
}

// What the file says comes back with the record: キャンセル and a reload put it into
// the controls, and the page shown follows at once.
TEST_F(Samples, ARecordPutIntoTheWindowTakesTheSamplesBack) {
    StyleSettings file{};
    file.boLVFlag = file.boPBFlag = 1;
    file.dwLVExStyle = 0x0001;
    settings_window::SettingsToControls(file);
    ShowPage(2);
    HWND list = settings_window::SampleControl(1);
    EXPECT_EQ(SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0), 0x0001);
    SendMessageW(Ctl(IDC_LV_CHECK_BOXES), BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0), 0x0005);
    settings_window::SettingsToControls(file);
    EXPECT_EQ(SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0), 0x0001);

    ShowPage(6);
    SendMessageW(Ctl(IDC_PB_SMOOTH), BM_CLICK, 0, 0);
    EXPECT_EQ(StyleBits(settings_window::SampleControl(6), PBS_SMOOTH), static_cast<DWORD>(PBS_SMOOTH));
    settings_window::SettingsToControls(file);
    EXPECT_EQ(StyleBits(settings_window::SampleControl(6), PBS_SMOOTH), 0u) << "made again without it";
}

// The placement chosen as the user chooses it, the sample's tabs read where they are.
TEST_F(Samples, ThePlacementListMovesTheSamplesTabs) {
    settings_window::SetControlValue(IDC_TAB_ON, 1);
    ShowPage(4);
    const struct {
        int index;
        DWORD style;
        bool (*where)(const RECT& tab, const RECT& client);
    } cases[] = {
        {0, 0, [](const RECT& tab, const RECT& client) { return tab.top < (client.bottom - client.top) / 2; }},
        {1, TCS_BOTTOM, [](const RECT& tab, const RECT& client) { return tab.top > (client.bottom - client.top) / 2; }},
        {2, TCS_VERTICAL,
         [](const RECT& tab, const RECT& client) { return tab.left < (client.right - client.left) / 2; }},
        {3, TCS_VERTICAL | TCS_RIGHT,
         [](const RECT& tab, const RECT& client) { return tab.left > (client.right - client.left) / 2; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        HWND list = Ctl(IDC_TC_PLACE);
        SendMessageW(list, CB_SETCURSEL, c.index, 0);
        SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(IDC_TC_PLACE, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
        HWND tabs = settings_window::SampleControl(3);
        EXPECT_EQ(StyleBits(tabs, TCS_BOTTOM | TCS_VERTICAL), c.style);
        RECT tab, client;
        SendMessageW(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&tab));
        GetClientRect(tabs, &client);
        EXPECT_TRUE(c.where(tab, client))
            << tab.left << "," << tab.top << " in " << client.right << "x" << client.bottom;
    }
}

// A sample lies on its page over none of the page's controls, takes no tab stop, and
// leaves the page's own windows in the layout's order.
TEST_F(Samples, EachSampleCoversNoControlAndLeavesThePagesOrder) {
    for (int i = 0; i < kSampleCount; ++i) {
        SCOPED_TRACE(i);
        HWND sample = settings_window::SampleControl(i);
        ASSERT_NE(sample, nullptr);
        EXPECT_FALSE(HasStyle(sample, WS_TABSTOP));
        HWND page = GetParent(sample);
        std::vector<int> order, layout;
        const RECT placed = RectOnParent(sample);
        for (HWND child = GetWindow(page, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            if (settings_window::IsSampleWindow(child)) continue;
            order.push_back(GetDlgCtrlID(child));
            const ControlRow* row = FindControlRow(static_cast<ControlId>(GetDlgCtrlID(child)));
            ASSERT_NE(row, nullptr);
            if (row->kind == LayoutKind::Frame) continue;
            RECT other = RectOnParent(child), common;
            EXPECT_FALSE(IntersectRect(&common, &placed, &other)) << row->name;
        }
        for (const ControlRow& row : FormLayout()) {
            if (Ctl(row.id) != nullptr && GetParent(Ctl(row.id)) == page) layout.push_back(row.id);
        }
        EXPECT_EQ(order, layout);
    }
}

}  // namespace
