// SettingsToControls and ControlsToSettings on the real controls.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "form_fixture.h"
#include "window/settings_window.h"
#include "window/window_layout.h"
#include "window/window_mapping.h"

namespace {

bool SameRecord(const StyleSettings& a, const StyleSettings& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class WindowMapping : public ::testing::Test {
protected:
    void SetUp() override {
        Form();
        settings_window::SettingsToControls(StyleSettings{});
        settings_window::SetControlValue(IDC_LV_WIDTH_FROM_ITEMS, 0);
        settings_window::SetControlValue(IDC_LV_WIDTH_FROM_HEADER, 0);
    }

    static StyleSettings ReadBack() {
        StyleSettings s;
        std::memset(&s, 0x5A, sizeof s);
        settings_window::ControlsToSettings(s);
        return s;
    }

    // Every box, option and list shows exactly what is named here.
    static void ExpectTicked(const std::set<int>& ticked, int locate = 0) {
        for (const ControlRow& row : FormLayout()) {
            if (row.kind == LayoutKind::CheckBox || row.kind == LayoutKind::OptionButton) {
                EXPECT_EQ(settings_window::GetControlValue(row.id), ticked.count(row.id) ? 1 : 0) << row.name;
            }
        }
        EXPECT_EQ(settings_window::GetControlValue(IDC_TC_PLACE), locate);
    }
};

TEST_F(WindowMapping, ListViewExample) {
    StyleSettings s{};
    s.boLVFlag = 1;
    s.dwLVExStyle = 33;
    s.iLVAutoWidth = -1;
    settings_window::SettingsToControls(s);
    ExpectTicked(
        {IDC_LIST_VIEW_ON, IDC_LV_GRID_LINES, IDC_LV_FULL_ROW_SELECT, IDC_LV_AUTO_WIDTH, IDC_LV_WIDTH_FROM_ITEMS});
    EXPECT_TRUE(IsWindowEnabled(Ctl(IDC_LV_WIDTH_FROM_ITEMS)));
    EXPECT_TRUE(IsWindowEnabled(Ctl(IDC_LV_WIDTH_FROM_HEADER)));
    EXPECT_TRUE(SameRecord(ReadBack(), s));
}

TEST_F(WindowMapping, EveryProducibleFieldRoundTrips) {
    StyleSettings s{};
    s.boTVFlag = s.boTBFlag = s.boPBFlag = s.boSingleClk = s.boMenuHotTrack = s.boExitFlag = 1;
    s.dwTVExStyle = 0x1300;
    s.dwLVExStyle = 0x19FD;
    s.iLVAutoWidth = -2;
    s.dwTBExStyle = 0x0800;
    s.dwTCExStyle = 0x00CA;
    s.dwTCExStyle2 = 1;
    s.dwHDExStyle = 4;
    s.dwPBExStyle = 1;
    s.dwTRExStyle = 0x0100;
    settings_window::SettingsToControls(s);
    EXPECT_EQ(settings_window::GetControlValue(IDC_TC_PLACE), 3);
    EXPECT_EQ(settings_window::GetControlValue(IDC_LV_WIDTH_FROM_HEADER), 1);
    EXPECT_EQ(settings_window::GetControlValue(IDC_LV_SUB_ITEM_IMAGES), 0);
    EXPECT_EQ(settings_window::GetControlValue(IDC_LV_CLEAR_TEXT_BACK), 0);
    EXPECT_TRUE(SameRecord(ReadBack(), s));
}

TEST_F(WindowMapping, TabPositionShowsItsItem) {
    const int32_t bits[] = {0x0000, 0x0002, 0x0080, 0x0082};
    for (int index = 0; index < 4; ++index) {
        StyleSettings s{};
        s.dwTCExStyle = bits[index];
        settings_window::SettingsToControls(s);
        EXPECT_EQ(settings_window::GetControlValue(IDC_TC_PLACE), index);
        EXPECT_EQ(ReadBack().dwTCExStyle, bits[index]);
    }
    SendMessageW(Ctl(IDC_TC_PLACE), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    EXPECT_EQ(ReadBack().dwTCExStyle, 0) << "no item selected reads as the top";
}

TEST_F(WindowMapping, ValuesTheWindowCannotShowAreDroppedAtReadBack) {
    StyleSettings s{};
    s.boLVFlag = 2;
    s.boTRFlag = -1;
    s.dwLVExStyle = 0x0002 | 0x0001;
    s.dwTCExStyle = 0x0100 | 0x0080;
    s.iLVAutoWidth = 7;
    settings_window::SettingsToControls(s);
    // A flag that is not zero is on, as the engine reads it, and a tick writes 1.
    ExpectTicked({IDC_LIST_VIEW_ON, IDC_TRACK_BAR_ON, IDC_LV_GRID_LINES, IDC_LV_AUTO_WIDTH}, 2);
    EXPECT_TRUE(IsWindowEnabled(Ctl(IDC_LV_WIDTH_FROM_ITEMS))) << "a ticked box enables its options";
    StyleSettings want{};
    want.boLVFlag = 1;
    want.boTRFlag = 1;
    want.dwLVExStyle = 0x0001;
    want.dwTCExStyle = 0x0080;
    EXPECT_TRUE(SameRecord(ReadBack(), want));
}

TEST_F(WindowMapping, ZeroWidthGreysTheOptionsAndKeepsTheirSelection) {
    settings_window::SetControlValue(IDC_LV_WIDTH_FROM_HEADER, 1);
    settings_window::SettingsToControls(StyleSettings{});
    EXPECT_EQ(settings_window::GetControlValue(IDC_LV_AUTO_WIDTH), 0);
    EXPECT_FALSE(IsWindowEnabled(Ctl(IDC_LV_WIDTH_FROM_ITEMS)));
    EXPECT_FALSE(IsWindowEnabled(Ctl(IDC_LV_WIDTH_FROM_HEADER)));
    EXPECT_EQ(settings_window::GetControlValue(IDC_LV_WIDTH_FROM_HEADER), 1);
    EXPECT_EQ(ReadBack().iLVAutoWidth, 0);
    settings_window::SetControlValue(IDC_LV_AUTO_WIDTH, 1);
    EXPECT_EQ(ReadBack().iLVAutoWidth, -2);
    settings_window::SetControlValue(IDC_LV_WIDTH_FROM_HEADER, 0);
    EXPECT_EQ(ReadBack().iLVAutoWidth, 0) << "ticked without an option";
}

}  // namespace
