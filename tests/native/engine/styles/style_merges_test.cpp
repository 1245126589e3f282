#include <vector>

#include "engine_test.h"
#include "platform/window_messages.h"
#include "styles/creation_styles.h"
#include "styles/paint_styles.h"
#include "styles/style_word.h"

namespace {

typedef StyleSettings S;

// ---- MergeStyleBits -------------------------------------------------------

struct MergeCase {
    uint32_t mask, current, wanted, expected;
};

TEST(MergeStyleBits, MergesUnderTheMaskAndKeepsWantedBitsOutsideIt) {
    const MergeCase cases[] = {
        {0x1300, 0x50011300, 0x1300, 0x50011300},  // already as wanted
        {0x1300, 0x50010100, 0x0000, 0x50010000},  // managed bit cleared
        {0x1300, 0x00000001, 0x1200, 0x00001201},
        {0x0004, 0x00000000, 0x00000014, 0x00000014},  // wanted is not masked
        {0x0004, 0x00000014, 0x00000014, 0x00000014},  // ...and then already matches
        {0x0000, 0x12345678, 0x00000000, 0x12345678},
        {0xFFFFFFFF, 0xFFFFFFFF, 0x00000000, 0x00000000},
    };
    for (const MergeCase& c : cases) {
        EXPECT_EQ(MergeStyleBits(c.mask, c.current, c.wanted), c.expected)
            << std::hex << "mask " << c.mask << " current " << c.current << " wanted " << c.wanted;
    }
}

// ---- Creation-time merges ---------------------------------------------------

struct CreationCase {
    const char* name;
    const char* className;
    SettingsValues settings;
    uint32_t requested;
    uint32_t expected;
    // Only the kinds without a paint-time merge get the bits in the style word too.
    bool styleWordToo;
};

// clang-format off
const CreationCase kCreationCases[] = {
    {"TreeViewLosesItsThreeBits", "SysTreeView32", {{&S::boTVFlag, 1}}, 0x1301, 0x0001, false},
    {"TreeViewGetsWanted", "SysTreeView32", {{&S::boTVFlag, 1}, {&S::dwTVExStyle, 0x1200}}, 0x0100,
     0x1200, false},
    {"TreeViewWantedBitOutsideMask", "SysTreeView32",
     {{&S::boTVFlag, 1}, {&S::dwTVExStyle, 0x0010}}, 0x0100, 0x0010, false},
    // The high half is the window manager's: WS_DISABLED (0x08000000) and the like
    // never come from a wanted value, at creation as at paint.
    {"TreeViewWindowManagerBitsNeverWanted", "SysTreeView32",
     {{&S::boTVFlag, 1}, {&S::dwTVExStyle, 0x08001000}}, 0x0100, 0x1000, false},
    {"ToolbarWindowManagerBitsNeverWanted", "ToolbarWindow32",
     {{&S::boTBFlag, 1}, {&S::dwTBExStyle, static_cast<int32_t>(0x90000800)}}, 0x1, 0x0801, false},
    {"HeaderWindowManagerBitsNeverWanted", "SysHeader32",
     {{&S::boHDFlag, 1}, {&S::dwHDExStyle, 0x18000004}}, 0x2, 0x6, false},
    {"ProgressWindowManagerBitsNeverWanted", "msctls_progress32",
     {{&S::boPBFlag, 1}, {&S::dwPBExStyle, 0x08000001}}, 0x0, 0x1, true},
    {"TrackBarWindowManagerBitsNeverWanted", "msctls_trackbar32",
     {{&S::boTRFlag, 1}, {&S::dwTRExStyle, 0x18000100}}, 0x0, 0x100, true},
    {"TabWindowManagerBitsNeverWanted", "SysTabControl32",
     {{&S::boTCFlag, 1}, {&S::dwTCExStyle, 0x080000C2}}, 0x0000, 0x00C2, true},
    {"TreeViewFlagOff", "SysTreeView32", {{&S::dwTVExStyle, 0x1300}}, 0x0100, 0x0100, false},
    {"FlagTwoCountsAsOn", "ToolbarWindow32", {{&S::boTBFlag, 2}, {&S::dwTBExStyle, 0x0800}}, 0x1, 0x0801, false},
    {"FlagMinusOneCountsAsOn", "ToolbarWindow32", {{&S::boTBFlag, -1}}, 0x0801, 0x0001, false},
    {"TabWithButtonsGetsFlatButtonsOnly", "SysTabControl32",
     {{&S::boTCFlag, 1}, {&S::dwTCExStyle, 0x48}}, 0x0100, 0x0108, false},
    {"TabWithButtonsLeavesPlacementAlone", "SysTabControl32",
     {{&S::boTCFlag, 1}, {&S::dwTCExStyle, 0x00}}, 0x01CA, 0x01C2, false},
    {"TabWithoutButtonsMasksWanted", "SysTabControl32", {{&S::boTCFlag, 1}, {&S::dwTCExStyle, 0x08}},
     0x00C3, 0x0001, true},
    {"TabWithoutButtonsGetsPlacementAndHotTrack", "SysTabControl32",
     {{&S::boTCFlag, 1}, {&S::dwTCExStyle, 0xCA}}, 0x0000, 0x00C2, true},
    {"TabFlagOff", "SysTabControl32", {{&S::dwTCExStyle, 0xCA}}, 0x0000, 0x0000, true},
    {"HeaderHotTrack", "SysHeader32", {{&S::boHDFlag, 1}, {&S::dwHDExStyle, 0x4}}, 0x2, 0x6, false},
    {"HeaderLosesHotTrack", "SysHeader32", {{&S::boHDFlag, 1}}, 0x6, 0x2, false},
    {"ProgressSmooth", "msctls_progress32", {{&S::boPBFlag, 1}, {&S::dwPBExStyle, 0x1}}, 0x0, 0x1, true},
    {"ProgressLosesSmooth", "msctls_progress32", {{&S::boPBFlag, 1}}, 0x3, 0x2, true},
    {"ProgressWantedIsNotMasked", "msctls_progress32", {{&S::boPBFlag, 1}, {&S::dwPBExStyle, 0x5}}, 0x0,
     0x5, true},
    {"TrackBarToolTips", "msctls_trackbar32", {{&S::boTRFlag, 1}, {&S::dwTRExStyle, 0x100}}, 0x0, 0x100, true},
    {"TrackBarLosesToolTips", "msctls_trackbar32", {{&S::boTRFlag, 1}}, 0x0101, 0x0001, true},
    {"ListViewHasNoCreationRule", "SysListView32", {{&S::boLVFlag, 1}, {&S::dwLVExStyle, 0x21}}, 0x1, 0x1, false},
    {"ClassNameCaseCounts", "systreeview32", {{&S::boTVFlag, 1}}, 0x0100, 0x0100, false},
    {"OtherClass", "Button", {{&S::boTVFlag, 1}, {&S::boTBFlag, 1}}, 0x0B00, 0x0B00, false},
};
// clang-format on

void PrintTo(const CreationCase& c, std::ostream* os) { *os << c.name; }

class CreationMergesTest : public EngineTest, public ::testing::WithParamInterface<CreationCase> {};

TEST_P(CreationMergesTest, RewritesRequestAndStyleWordWhereNoPaintMergeFollows) {
    const CreationCase& c = GetParam();
    Store(settings, c.settings);
    // The window system has already set the style word from the request.
    const WindowHandle window = AddWindow(c.className, c.requested, false);
    CreateParamsRecord params = {};
    params.style = static_cast<int32_t>(c.requested);
    ApplyCreationStyles(settings, window, &params);
    const uint32_t expectedWord = c.styleWordToo ? c.expected : c.requested;
    EXPECT_EQ(static_cast<uint32_t>(params.style), c.expected);
    EXPECT_EQ(FakeWindowAt(window).style, expectedWord);
    EXPECT_EQ(FakeCount(FakeCall::kSetStyle), expectedWord == c.requested ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, CreationMergesTest, ::testing::ValuesIn(kCreationCases),
                         [](const ::testing::TestParamInfo<CreationCase>& info) { return info.param.name; });

TEST_F(EngineTest, CreationMergesIntoTheWindowsOwnStyleWord) {
    // WS_VISIBLE is requested but withheld from the style word until creation ends;
    // the merge must not put it there, nor drop bits the system added.
    Store(settings, {{&S::boTRFlag, 1}, {&S::dwTRExStyle, 0x0100}});
    const WindowHandle window = AddWindow("msctls_trackbar32", 0x44000001, false);
    CreateParamsRecord params = {};
    params.style = 0x50000001;
    ApplyCreationStyles(settings, window, &params);
    EXPECT_EQ(static_cast<uint32_t>(params.style), 0x50000101u);
    EXPECT_EQ(FakeWindowAt(window).style, 0x44000101u);
}

TEST_F(EngineTest, CreationTabButtonsTestLooksAtTheRequest) {
    // The style word says plain tabs, the request says buttons: the buttons row
    // applies, which leaves the word to the paint-time merge.
    Store(settings, {{&S::boTCFlag, 1}, {&S::dwTCExStyle, 0xCA}});
    const WindowHandle window = AddWindow("SysTabControl32", 0x0000, false);
    CreateParamsRecord params = {};
    params.style = 0x0100;
    ApplyCreationStyles(settings, window, &params);
    EXPECT_EQ(static_cast<uint32_t>(params.style), 0x0108u);
    EXPECT_EQ(FakeWindowAt(window).style, 0x0000u);
}

TEST_F(EngineTest, CreationOnAVanishingWindowStillRewritesTheRequest) {
    Store(settings, {{&S::boTRFlag, 1}});
    FakeWindow model;
    model.className = "msctls_trackbar32";
    model.style = 0x0100;
    model.callsUntilGone = 1;  // gone right after its class name is read
    const WindowHandle window = FakeAddWindow(model);
    CreateParamsRecord params = {};
    params.style = 0x0100;
    ApplyCreationStyles(settings, window, &params);
    EXPECT_EQ(params.style, 0);
    EXPECT_FALSE(FakeIsAlive(window));
}

// ---- Paint-time merges ------------------------------------------------------

struct PaintCase {
    const char* name;
    const char* className;
    SettingsValues settings;
    uint32_t style, extendedStyle;
    uint32_t expectedStyle, expectedExtendedStyle;
    int expectedWrites;  // style writes plus set messages
};

// clang-format off
const PaintCase kPaintCases[] = {
    {"ListViewTakesWholeExtendedStyle", "SysListView32", {{&S::boLVFlag, 1}, {&S::dwLVExStyle, 0x21}},
     0x1, 0x10004, 0x1, 0x21, 1},
    {"ListViewWithZeroLosesEverything", "SysListView32", {{&S::boLVFlag, 1}}, 0x1, 0x4031, 0x1, 0, 1},
    {"ListViewHighBitIsCompared", "SysListView32", {{&S::boLVFlag, 1}, {&S::dwLVExStyle, 0x21}}, 0x1,
     0x10021, 0x1, 0x21, 1},
    {"ListViewAlreadyMatching", "SysListView32", {{&S::boLVFlag, -1}, {&S::dwLVExStyle, 0x21}}, 0x1, 0x21,
     0x1, 0x21, 0},
    {"ListViewFlagOff", "SysListView32", {{&S::dwLVExStyle, 0x21}}, 0x1, 0x4, 0x1, 0x4, 0},
    {"TreeViewLosesItsThreeBits", "SysTreeView32", {{&S::boTVFlag, 1}}, 0x1301, 0, 0x0001, 0, 1},
    {"TreeViewMatching", "SysTreeView32", {{&S::boTVFlag, 1}, {&S::dwTVExStyle, 0x1100}}, 0x1107, 0,
     0x1107, 0, 0},
    {"ToolbarFlat", "ToolbarWindow32", {{&S::boTBFlag, 2}, {&S::dwTBExStyle, 0x800}}, 0x1, 0, 0x801, 0, 1},
    {"ToolbarLosesFlat", "ToolbarWindow32", {{&S::boTBFlag, 1}}, 0x0801, 0, 0x0001, 0, 1},
    {"TabButtonsFlatAndSeparators", "SysTabControl32",
     {{&S::boTCFlag, 1}, {&S::dwTCExStyle, 0x48}, {&S::dwTCExStyle2, 1}}, 0x0100, 0x0, 0x0108, 0x1, 2},
    {"TabButtonsExtendedBitZeroMatches", "SysTabControl32",
     {{&S::boTCFlag, 1}, {&S::dwTCExStyle2, 1}}, 0x0100, 0x3, 0x0100, 0x3, 0},
    {"TabButtonsExtendedMismatchLosesBitOne", "SysTabControl32",
     {{&S::boTCFlag, 1}, {&S::dwTCExStyle2, 1}}, 0x0100, 0x2, 0x0100, 0x1, 1},
    {"TabButtonsLoseFlatButtons", "SysTabControl32", {{&S::boTCFlag, 1}}, 0x01CA, 0x0, 0x01C2, 0x0, 1},
    {"TabWithoutButtonsLeftAlone", "SysTabControl32",
     {{&S::boTCFlag, 1}, {&S::dwTCExStyle, 0xCA}, {&S::dwTCExStyle2, 1}}, 0x0000, 0x0, 0x0000, 0x0, 0},
    {"HeaderHotTrack", "SysHeader32", {{&S::boHDFlag, 1}, {&S::dwHDExStyle, 0x4}}, 0x2, 0, 0x6, 0, 1},
    {"HeaderLosesHotTrack", "SysHeader32", {{&S::boHDFlag, 1}}, 0x6, 0, 0x2, 0, 1},
    {"TreeViewWindowManagerBitsNeverWanted", "SysTreeView32", {{&S::boTVFlag, 1}, {&S::dwTVExStyle, 0x08001000}},
     0x50010000, 0, 0x50011000, 0, 1},
    {"ToolbarWindowManagerBitsNeverWanted", "ToolbarWindow32",
     {{&S::boTBFlag, 1}, {&S::dwTBExStyle, static_cast<int32_t>(0x90000800)}}, 0x50000001, 0, 0x50000801, 0, 1},
    {"HeaderWindowManagerBitsNeverWanted", "SysHeader32", {{&S::boHDFlag, 1}, {&S::dwHDExStyle, 0x18000004}},
     0x50000002, 0, 0x50000006, 0, 1},
    {"TabButtonsWindowManagerBitsNeverWanted", "SysTabControl32",
     {{&S::boTCFlag, 1}, {&S::dwTCExStyle, 0x08000008}}, 0x50000100, 0, 0x50000108, 0, 1},
    {"ProgressBarNotAtPaint", "msctls_progress32", {{&S::boPBFlag, 1}, {&S::dwPBExStyle, 1}}, 0x0, 0, 0x0,
     0, 0},
    {"TrackBarNotAtPaint", "msctls_trackbar32", {{&S::boTRFlag, 1}, {&S::dwTRExStyle, 0x100}}, 0x0, 0,
     0x0, 0, 0},
    {"TrailingSpaceIsNone", "SysHeader32 ", {{&S::boHDFlag, 1}, {&S::dwHDExStyle, 0x4}}, 0x2, 0, 0x2, 0, 0},
};
// clang-format on

void PrintTo(const PaintCase& c, std::ostream* os) { *os << c.name; }

class PaintMergesTest : public EngineTest, public ::testing::WithParamInterface<PaintCase> {};

int Writes() {
    int writes = FakeCount(FakeCall::kSetStyle);
    writes += static_cast<int>(FakeMessages(kLvmSetExtendedListViewStyle).size());
    writes += static_cast<int>(FakeMessages(kTcmSetExtendedStyle).size());
    return writes;
}

TEST_P(PaintMergesTest, CorrectsVisibleControl) {
    const PaintCase& c = GetParam();
    Store(settings, c.settings);
    FakeWindow model;
    model.className = c.className;
    model.style = c.style;
    model.extendedStyle = c.extendedStyle;
    const WindowHandle window = FakeAddWindow(model);
    ApplyPaintStyles(settings, window);
    EXPECT_EQ(FakeWindowAt(window).style, c.expectedStyle);
    EXPECT_EQ(FakeWindowAt(window).extendedStyle, c.expectedExtendedStyle);
    EXPECT_EQ(Writes(), c.expectedWrites);
    ApplyPaintStyles(settings, window);
    EXPECT_EQ(Writes(), c.expectedWrites) << "a second paint must find the control in line";
}

INSTANTIATE_TEST_SUITE_P(Rows, PaintMergesTest, ::testing::ValuesIn(kPaintCases),
                         [](const ::testing::TestParamInfo<PaintCase>& info) { return info.param.name; });

TEST_P(PaintMergesTest, LeavesHiddenControlAndControlInHiddenParentAlone) {
    const PaintCase& c = GetParam();
    Store(settings, c.settings);
    const WindowHandle hiddenParent = AddWindow("#32770", 0, false);
    for (const bool hiddenItself : {true, false}) {
        FakeWindow model;
        model.className = c.className;
        model.style = c.style;
        model.extendedStyle = c.extendedStyle;
        model.visible = !hiddenItself;
        model.parent = hiddenItself ? nullptr : hiddenParent;
        const WindowHandle window = FakeAddWindow(model);
        ApplyPaintStyles(settings, window);
        EXPECT_EQ(FakeWindowAt(window).style, c.style);
        EXPECT_EQ(FakeWindowAt(window).extendedStyle, c.extendedStyle);
    }
    EXPECT_EQ(FakeCount(FakeCall::kGetClassName), 0);
}

TEST_F(EngineTest, PaintWantedBitOutsideMaskIsWrittenOnceThenMatches) {
    Store(settings, {{&S::boTVFlag, 1}, {&S::dwTVExStyle, 0x0010}});
    const WindowHandle window = AddWindow("SysTreeView32", 0x0100);
    for (int paint = 0; paint < 3; ++paint) ApplyPaintStyles(settings, window);
    EXPECT_EQ(FakeWindowAt(window).style, 0x0010u);
    EXPECT_EQ(FakeCount(FakeCall::kSetStyle), 1);
}

TEST_F(EngineTest, PaintListViewExtendedStyleSetWithZeroWParam) {
    Store(settings, {{&S::boLVFlag, 1}, {&S::dwLVExStyle, 0x25}});
    const WindowHandle window = AddWindow("SysListView32", 0x1);
    ApplyPaintStyles(settings, window);
    const std::vector<FakeCallRecord> sets = FakeMessages(kLvmSetExtendedListViewStyle);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].wParam, 0u);
    EXPECT_EQ(sets[0].lParam, 0x25);
    EXPECT_EQ(FakeMessages(kLvmGetExtendedListViewStyle)[0].wParam, 0u);
}

TEST_F(EngineTest, PaintOnWindowThatVanishesMidRuleIsHarmless) {
    Store(settings, {{&S::boTCFlag, 1}, {&S::dwTCExStyle, 0x08}, {&S::dwTCExStyle2, 1}});
    // Six calls correct the control; any shorter life ends the window part way.
    WindowHandle window = nullptr;
    for (int lifetime = 0; lifetime <= 6; ++lifetime) {
        FakeWindow model;
        model.className = "SysTabControl32";
        model.style = 0x0100;
        model.callsUntilGone = lifetime;
        window = FakeAddWindow(model);
        ApplyPaintStyles(settings, window);
        EXPECT_EQ(FakeIsAlive(window), lifetime == 6) << lifetime;
    }
    EXPECT_EQ(FakeWindowAt(window).style, 0x0108u);
    EXPECT_EQ(FakeWindowAt(window).extendedStyle, 0x1u);
}

// ---- The record the merges read ---------------------------------------------

TEST_F(EngineTest, RulesReadTheRecordTheyAreGivenAlone) {
    Store(g_sharedBlock.settings, {{&S::boTVFlag, 1}, {&S::dwTVExStyle, 0x1200}});
    const WindowHandle window = AddWindow("SysTreeView32", 0x0100);
    CreateParamsRecord params = {};
    params.style = 0x0100;
    ApplyCreationStyles(settings, window, &params);
    ApplyPaintStyles(settings, window);
    EXPECT_EQ(static_cast<uint32_t>(params.style), 0x0100u);
    EXPECT_EQ(FakeWindowAt(window).style, 0x0100u);
}

}  // namespace
