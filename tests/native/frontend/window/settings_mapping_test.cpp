#include "window/settings_mapping.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>

namespace {

bool operator==(const StyleSettings& a, const StyleSettings& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

ControlValues Cleared() {
    ControlValues values{};
    values[IDC_TC_PLACE] = -1;
    return values;
}

ControlValues Shown(const StyleSettings& settings, ControlValues values = Cleared()) {
    SettingsToValues(settings, values);
    return values;
}

// One box per bit, as the window's captions say.
struct BitCase {
    int32_t StyleSettings::*field;
    int32_t bit;
    ControlId control;
};

const BitCase kBitCases[] = {
    {&StyleSettings::dwTVExStyle, 0x0100, IDC_TV_CHECK_BOXES},
    {&StyleSettings::dwTVExStyle, 0x0200, IDC_TV_TRACK_SELECT},
    {&StyleSettings::dwTVExStyle, 0x1000, IDC_TV_FULL_ROW_SELECT},
    {&StyleSettings::dwLVExStyle, 0x0001, IDC_LV_GRID_LINES},
    {&StyleSettings::dwLVExStyle, 0x0004, IDC_LV_CHECK_BOXES},
    {&StyleSettings::dwLVExStyle, 0x0008, IDC_LV_TRACK_SELECT},
    {&StyleSettings::dwLVExStyle, 0x0010, IDC_LV_HEADER_DRAG_DROP},
    {&StyleSettings::dwLVExStyle, 0x0020, IDC_LV_FULL_ROW_SELECT},
    {&StyleSettings::dwLVExStyle, 0x0040, IDC_LV_ONE_CLICK_ACTIVATE},
    {&StyleSettings::dwLVExStyle, 0x0080, IDC_LV_TWO_CLICK_ACTIVATE},
    {&StyleSettings::dwLVExStyle, 0x0100, IDC_LV_FLAT_SCROLL_BARS},
    {&StyleSettings::dwLVExStyle, 0x0800, IDC_LV_UNDERLINE_HOT},
    {&StyleSettings::dwLVExStyle, 0x1000, IDC_LV_UNDERLINE_COLD},
    {&StyleSettings::dwTBExStyle, 0x0800, IDC_TB_FLAT},
    {&StyleSettings::dwTCExStyle, 0x0008, IDC_TC_FLAT_BUTTONS},
    {&StyleSettings::dwTCExStyle, 0x0040, IDC_TC_HOT_TRACK},
    {&StyleSettings::dwTCExStyle2, 0x0001, IDC_TC_FLAT_SEPARATORS},
    {&StyleSettings::dwHDExStyle, 0x0004, IDC_HD_HOT_TRACK},
    {&StyleSettings::dwPBExStyle, 0x0001, IDC_PB_SMOOTH},
    {&StyleSettings::dwTRExStyle, 0x0100, IDC_TR_TOOL_TIPS},
    {&StyleSettings::boTVFlag, 1, IDC_TREE_VIEW_ON},
    {&StyleSettings::boLVFlag, 1, IDC_LIST_VIEW_ON},
    {&StyleSettings::boTBFlag, 1, IDC_TOOL_BAR_ON},
    {&StyleSettings::boTCFlag, 1, IDC_TAB_ON},
    {&StyleSettings::boHDFlag, 1, IDC_HEADER_ON},
    {&StyleSettings::boPBFlag, 1, IDC_PROGRESS_BAR_ON},
    {&StyleSettings::boTRFlag, 1, IDC_TRACK_BAR_ON},
    {&StyleSettings::boSingleClk, 1, IDC_SINGLE_CLICK},
    {&StyleSettings::boMenuHotTrack, 1, IDC_MENU_HOT_TRACK},
    {&StyleSettings::boExitFlag, 1, IDC_CLEAR_AT_EXIT},
};

TEST(SettingsMapping, EachBitTicksItsOwnBoxOnly) {
    const ControlValues none = Shown(StyleSettings{});
    for (const BitCase& c : kBitCases) {
        StyleSettings settings{};
        settings.*c.field = c.bit;
        const ControlValues values = Shown(settings);
        for (int id = 0; id < kControlIdEnd; ++id) {
            const int32_t want = id == c.control ? 1 : none[id];
            EXPECT_EQ(values[id], want) << "control " << id << " for bit " << c.bit << " of control " << c.control;
        }
        EXPECT_TRUE(ValuesToSettings(values) == settings) << "control " << c.control;
    }
}

TEST(SettingsMapping, AllBoxesTickedGiveExactlyTheBitsTheWindowCanSet) {
    ControlValues values = Cleared();
    for (const BitCase& c : kBitCases) values[c.control] = 1;
    values[IDC_LV_AUTO_WIDTH] = 1;
    values[IDC_LV_WIDTH_FROM_ITEMS] = 1;
    values[IDC_TC_PLACE] = 3;
    const StyleSettings s = ValuesToSettings(values);
    EXPECT_EQ(s.dwTVExStyle, 0x1300);
    EXPECT_EQ(s.dwLVExStyle, 0x19FD);
    EXPECT_EQ(s.iLVAutoWidth, -1);
    EXPECT_EQ(s.dwTBExStyle, 0x0800);
    EXPECT_EQ(s.dwTCExStyle, 0x00CA);
    EXPECT_EQ(s.dwTCExStyle2, 0x0001);
    EXPECT_EQ(s.dwHDExStyle, 0x0004);
    EXPECT_EQ(s.dwPBExStyle, 0x0001);
    EXPECT_EQ(s.dwTRExStyle, 0x0100);
    for (int32_t StyleSettings::*flag :
         {&StyleSettings::boTVFlag, &StyleSettings::boTRFlag, &StyleSettings::boSingleClk,
          &StyleSettings::boMenuHotTrack, &StyleSettings::boExitFlag}) {
        EXPECT_EQ(s.*flag, 1);
    }
}

TEST(SettingsMapping, TabPositionCoversAllFourBitCombinations) {
    struct Case {
        int32_t bits;
        int index;
    };
    const Case cases[] = {{0x0000, 0}, {0x0002, 1}, {0x0080, 2}, {0x0082, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(LocateIndexFromBits(c.bits), c.index);
        EXPECT_EQ(LocateIndexFromBits(c.bits | 0x0148), c.index) << "other bits do not move the tabs";
        EXPECT_EQ(LocateBitsFromIndex(c.index), c.bits);
        StyleSettings settings{};
        settings.dwTCExStyle = c.bits;
        const ControlValues values = Shown(settings);
        EXPECT_EQ(values[IDC_TC_PLACE], c.index);
        EXPECT_EQ(ValuesToSettings(values).dwTCExStyle, c.bits);
    }
    EXPECT_EQ(LocateBitsFromIndex(-1), 0) << "no selection reads as the top";
}

TEST(SettingsMapping, AutoWidthChoice) {
    struct Case {
        const char* what;
        int32_t value;
        int32_t autoSizeBefore, useHeaderBefore;  // option states before the show
        int32_t box, autoSize, useHeader;         // after the show
        int32_t readBack;
    };
    const Case cases[] = {
        {"off", 0, 0, 0, 0, 0, 0, 0},
        {"off keeps a selected option", 0, 0, 1, 0, 0, 1, 0},
        {"fit contents", -1, 0, 0, 1, 1, 0, -1},
        {"fit contents and header", -2, 0, 0, 1, 0, 1, -2},
        {"-1 clears the other option", -1, 0, 1, 1, 1, 0, -1},
        {"-2 clears the other option", -2, 1, 0, 1, 0, 1, -2},
        {"another width ticks the box only", 5, 0, 0, 1, 0, 0, 0},
        {"another negative width", -3, 0, 0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ControlValues before = Cleared();
        before[IDC_LV_WIDTH_FROM_ITEMS] = c.autoSizeBefore;
        before[IDC_LV_WIDTH_FROM_HEADER] = c.useHeaderBefore;
        StyleSettings settings{};
        settings.iLVAutoWidth = c.value;
        const ControlValues values = Shown(settings, before);
        EXPECT_EQ(values[IDC_LV_AUTO_WIDTH], c.box) << c.what;
        EXPECT_EQ(values[IDC_LV_WIDTH_FROM_ITEMS], c.autoSize) << c.what;
        EXPECT_EQ(values[IDC_LV_WIDTH_FROM_HEADER], c.useHeader) << c.what;
        EXPECT_EQ(ValuesToSettings(values).iLVAutoWidth, c.readBack) << c.what;
    }
}

TEST(SettingsMapping, BoxAndOptionsReadBack) {
    struct Case {
        int32_t box, autoSize, useHeader, width;
    };
    const Case cases[] = {
        {1, 1, 0, -1}, {1, 0, 1, -2}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ControlValues values = Cleared();
        values[IDC_LV_AUTO_WIDTH] = c.box;
        values[IDC_LV_WIDTH_FROM_ITEMS] = c.autoSize;
        values[IDC_LV_WIDTH_FROM_HEADER] = c.useHeader;
        EXPECT_EQ(ValuesToSettings(values).iLVAutoWidth, c.width) << c.box << c.autoSize << c.useHeader;
    }
}

// Values the window cannot show are dropped at the next read-back.
TEST(SettingsMapping, WhatTheWindowCannotShowIsDropped) {
    struct Case {
        const char* what;
        int32_t StyleSettings::*field;
        int32_t loaded;
        ControlId control;  // IDC_SETTINGS_WINDOW: no box ticks
        int32_t readBack;
    };
    const Case cases[] = {
        {"sub-item images bit", &StyleSettings::dwLVExStyle, 0x0002 | 0x0001, IDC_LV_GRID_LINES, 0x0001},
        {"unknown list bits only", &StyleSettings::dwLVExStyle, 0x0002 | 0x0200 | 0x4000, IDC_SETTINGS_WINDOW, 0},
        {"tree bits outside the boxes", &StyleSettings::dwTVExStyle, 0x0001 | 0x0100, IDC_TV_CHECK_BOXES, 0x0100},
        {"buttons style on tabs", &StyleSettings::dwTCExStyle, 0x0100, IDC_SETTINGS_WINDOW, 0},
        {"flat tool bar among others", &StyleSettings::dwTBExStyle, -1, IDC_TB_FLAT, 0x0800},
    };
    const ControlValues none = Shown(StyleSettings{});
    for (const Case& c : cases) {
        StyleSettings settings{};
        settings.*c.field = c.loaded;
        const ControlValues values = Shown(settings);
        for (int id = IDC_SETTINGS_WINDOW + 1; id < kControlIdEnd; ++id) {
            EXPECT_EQ(values[id], id == c.control ? 1 : none[id]) << c.what << ", control " << id;
        }
        EXPECT_EQ(ValuesToSettings(values).*c.field, c.readBack) << c.what;
    }
}

// A flag is on when it is not zero, in the engine as in the window: the box shows
// what the engine and the exit do with the value, and a tick writes 1.
TEST(SettingsMapping, AnyNonZeroFlagIsTickedAndWrittenAsOne) {
    const struct {
        int32_t StyleSettings::*field;
        ControlId control;
    } flags[] = {
        {&StyleSettings::boTVFlag, IDC_TREE_VIEW_ON},
        {&StyleSettings::boLVFlag, IDC_LIST_VIEW_ON},
        {&StyleSettings::boTBFlag, IDC_TOOL_BAR_ON},
        {&StyleSettings::boTCFlag, IDC_TAB_ON},
        {&StyleSettings::boHDFlag, IDC_HEADER_ON},
        {&StyleSettings::boPBFlag, IDC_PROGRESS_BAR_ON},
        {&StyleSettings::boTRFlag, IDC_TRACK_BAR_ON},
        {&StyleSettings::boSingleClk, IDC_SINGLE_CLICK},
        {&StyleSettings::boMenuHotTrack, IDC_MENU_HOT_TRACK},
        {&StyleSettings::boExitFlag, IDC_CLEAR_AT_EXIT},
    };
    const ControlValues none = Shown(StyleSettings{});
    for (const auto& flag : flags) {
        for (const int32_t loaded : {1, 2, -1, INT32_MIN}) {
            StyleSettings settings{};
            settings.*flag.field = loaded;
            const ControlValues values = Shown(settings);
            for (int id = IDC_SETTINGS_WINDOW + 1; id < kControlIdEnd; ++id) {
                EXPECT_EQ(values[id], id == flag.control ? 1 : none[id]) << "value " << loaded << ", control " << id;
            }
            EXPECT_EQ(ValuesToSettings(values).*flag.field, 1) << "value " << loaded;
        }
    }
}

TEST(SettingsMapping, OneAndTwoClickTogether) {
    ControlValues values = Cleared();
    values[IDC_LV_ONE_CLICK_ACTIVATE] = 1;
    values[IDC_LV_TWO_CLICK_ACTIVATE] = 1;
    EXPECT_EQ(ValuesToSettings(values).dwLVExStyle, 0x00C0);
}

TEST(SettingsMapping, ReadBackStartsFromZero) {
    const StyleSettings s = ValuesToSettings(Cleared());
    EXPECT_TRUE(s == StyleSettings{});
}

TEST(SettingsMapping, ListViewExampleOfTheSettingsFile) {
    ControlValues values = Cleared();
    values[IDC_LIST_VIEW_ON] = 1;
    values[IDC_LV_GRID_LINES] = 1;
    values[IDC_LV_FULL_ROW_SELECT] = 1;
    values[IDC_LV_AUTO_WIDTH] = 1;
    values[IDC_LV_WIDTH_FROM_ITEMS] = 1;
    StyleSettings want{};
    want.boLVFlag = 1;
    want.dwLVExStyle = 33;
    want.iLVAutoWidth = -1;
    EXPECT_TRUE(ValuesToSettings(values) == want);
}

// Any record made only of values the window can produce survives show and read-back.
TEST(SettingsMapping, ProducibleRecordsRoundTrip) {
    const int32_t tvBits[] = {0x0100, 0x0200, 0x1000};
    const int32_t lvBits[] = {0x0001, 0x0004, 0x0008, 0x0010, 0x0020, 0x0040, 0x0080, 0x0100, 0x0800, 0x1000};
    const int32_t tcBits[] = {0x0008, 0x0040};
    std::mt19937 random(20261220);
    auto pick = [&](const int32_t* bits, int count) {
        int32_t value = 0;
        for (int i = 0; i < count; ++i) value |= (random() & 1) != 0 ? bits[i] : 0;
        return value;
    };
    auto coin = [&](int32_t on) { return (random() & 1) != 0 ? on : 0; };
    for (int round = 0; round < 2000; ++round) {
        StyleSettings s{};
        for (int32_t StyleSettings::*flag :
             {&StyleSettings::boTVFlag, &StyleSettings::boLVFlag, &StyleSettings::boTBFlag, &StyleSettings::boTCFlag,
              &StyleSettings::boHDFlag, &StyleSettings::boPBFlag, &StyleSettings::boTRFlag, &StyleSettings::boSingleClk,
              &StyleSettings::boMenuHotTrack, &StyleSettings::boExitFlag}) {
            s.*flag = coin(1);
        }
        s.dwTVExStyle = pick(tvBits, 3);
        s.dwLVExStyle = pick(lvBits, 10);
        s.iLVAutoWidth = static_cast<int32_t>(random() % 3) * -1;
        s.dwTBExStyle = coin(0x0800);
        s.dwTCExStyle = pick(tcBits, 2) | LocateBitsFromIndex(static_cast<int>(random() % 4));
        s.dwTCExStyle2 = coin(1);
        s.dwHDExStyle = coin(4);
        s.dwPBExStyle = coin(1);
        s.dwTRExStyle = coin(0x0100);
        ASSERT_TRUE(ValuesToSettings(Shown(s)) == s) << "round " << round;
    }
}

}  // namespace
