// SettingsToControls and ControlsToSettings on the real controls.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "form_fixture.h"
#include "window/settings_window.h"
#include "window/window_layout.h"

namespace {

bool SameRecord(const StyleSettings& a, const StyleSettings& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class WindowMapping : public ::testing::Test {
protected:
    void SetUp() override {
        Form();
        frmMain::SettingsToControls(StyleSettings{});
        frmMain::SetControlValue(optLVAutoSize, 0);
        frmMain::SetControlValue(optLVAutoUseHeader, 0);
    }

    static StyleSettings ReadBack() {
        StyleSettings s;
        std::memset(&s, 0x5A, sizeof s);
        frmMain::ControlsToSettings(s);
        return s;
    }

    // Every box, option and list shows exactly what is named here.
    static void ExpectTicked(const std::set<int>& ticked, int locate = 0) {
        for (const ControlRow& row : FormLayout()) {
            if (row.kind == LayoutKind::CheckBox || row.kind == LayoutKind::OptionButton) {
                EXPECT_EQ(frmMain::GetControlValue(row.id), ticked.count(row.id) ? 1 : 0) << row.name;
            }
        }
        EXPECT_EQ(frmMain::GetControlValue(cboLocate), locate);
    }
};

TEST_F(WindowMapping, ListViewExample) {
    StyleSettings s{};
    s.boLVFlag = 1;
    s.dwLVExStyle = 33;
    s.iLVAutoWidth = -1;
    frmMain::SettingsToControls(s);
    ExpectTicked({chkLVFlag, chkLVGridLines, chkLVFullRowSelect, chkLVAutoWidth, optLVAutoSize});
    EXPECT_TRUE(IsWindowEnabled(Ctl(optLVAutoSize)));
    EXPECT_TRUE(IsWindowEnabled(Ctl(optLVAutoUseHeader)));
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
    frmMain::SettingsToControls(s);
    EXPECT_EQ(frmMain::GetControlValue(cboLocate), 3);
    EXPECT_EQ(frmMain::GetControlValue(optLVAutoUseHeader), 1);
    EXPECT_EQ(frmMain::GetControlValue(chkLVSubItemImages), 0);
    EXPECT_EQ(frmMain::GetControlValue(chkLVTextBack), 0);
    EXPECT_TRUE(SameRecord(ReadBack(), s));
}

TEST_F(WindowMapping, TabPositionShowsItsItem) {
    const int32_t bits[] = {0x0000, 0x0002, 0x0080, 0x0082};
    for (int index = 0; index < 4; ++index) {
        StyleSettings s{};
        s.dwTCExStyle = bits[index];
        frmMain::SettingsToControls(s);
        EXPECT_EQ(frmMain::GetControlValue(cboLocate), index);
        EXPECT_EQ(ReadBack().dwTCExStyle, bits[index]);
    }
    SendMessageW(Ctl(cboLocate), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    EXPECT_EQ(ReadBack().dwTCExStyle, 0) << "no item selected reads as the top";
}

TEST_F(WindowMapping, ValuesTheWindowCannotShowAreDroppedAtReadBack) {
    StyleSettings s{};
    s.boLVFlag = 2;
    s.boTRFlag = -1;
    s.dwLVExStyle = 0x0002 | 0x0001;
    s.dwTCExStyle = 0x0100 | 0x0080;
    s.iLVAutoWidth = 7;
    frmMain::SettingsToControls(s);
    // A flag that is not zero is on, as the engine reads it, and a tick writes 1.
    ExpectTicked({chkLVFlag, chkTRFlag, chkLVGridLines, chkLVAutoWidth}, 2);
    EXPECT_TRUE(IsWindowEnabled(Ctl(optLVAutoSize))) << "a ticked box enables its options";
    StyleSettings want{};
    want.boLVFlag = 1;
    want.boTRFlag = 1;
    want.dwLVExStyle = 0x0001;
    want.dwTCExStyle = 0x0080;
    EXPECT_TRUE(SameRecord(ReadBack(), want));
}

TEST_F(WindowMapping, ZeroWidthGreysTheOptionsAndKeepsTheirSelection) {
    frmMain::SetControlValue(optLVAutoUseHeader, 1);
    frmMain::SettingsToControls(StyleSettings{});
    EXPECT_EQ(frmMain::GetControlValue(chkLVAutoWidth), 0);
    EXPECT_FALSE(IsWindowEnabled(Ctl(optLVAutoSize)));
    EXPECT_FALSE(IsWindowEnabled(Ctl(optLVAutoUseHeader)));
    EXPECT_EQ(frmMain::GetControlValue(optLVAutoUseHeader), 1);
    EXPECT_EQ(ReadBack().iLVAutoWidth, 0);
    frmMain::SetControlValue(chkLVAutoWidth, 1);
    EXPECT_EQ(ReadBack().iLVAutoWidth, -2);
    frmMain::SetControlValue(optLVAutoUseHeader, 0);
    EXPECT_EQ(ReadBack().iLVAutoWidth, 0) << "ticked without an option";
}

}  // namespace
