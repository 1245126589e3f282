#include <vector>

#include "engine_test.h"
#include "hooks/message_behaviours.h"
#include "platform/window_messages.h"

namespace {

typedef StyleSettings S;

intptr_t PackPoint(int x, int y) {
    return static_cast<intptr_t>((static_cast<uint32_t>(y) << 16) | (static_cast<uint32_t>(x) & 0xFFFF));
}

// ---- DispatchHookMessage ---------------------------------------------------

TEST_F(EngineTest, MenuHotTrackPostsKeyMenuOnlyOverTheMenuBar) {
    const WindowHandle window = AddWindow("AnyFrame");
    DispatchHookMessage(settings, window, kWmNcMouseMove, kHtMenu, 0);
    EXPECT_EQ(FakeCount(FakeCall::kPost), 0);
    Store(settings, {{&S::boMenuHotTrack, 2}});
    for (uintptr_t hitTest : {1u, 2u, 3u, 4u, 6u, 7u, 0u}) {
        DispatchHookMessage(settings, window, kWmNcMouseMove, hitTest, 0);
    }
    EXPECT_EQ(FakeCount(FakeCall::kPost), 0);
    DispatchHookMessage(settings, window, kWmNcMouseMove, kHtMenu, PackPoint(100, 8));
    DispatchHookMessage(settings, window, kWmNcMouseMove, kHtMenu, PackPoint(101, 8));
    const std::vector<FakeCallRecord> posts = FakeMessages(kWmSysCommand);
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].window, window);
    EXPECT_EQ(posts[0].wParam, kScKeyMenu);
    EXPECT_EQ(posts[0].lParam, 0);
    EXPECT_EQ(FakeCount(FakeCall::kGetClassName), 0);
}

TEST_F(EngineTest, FocusAutoWidthOnlyForVisibleListView) {
    Store(settings, {{&S::iLVAutoWidth, -1}});
    FakeWindow model;
    model.className = "SysListView32";
    model.style = kLvsReport;
    model.columns = 2;
    const WindowHandle listView = FakeAddWindow(model);
    model.visible = false;
    const WindowHandle hidden = FakeAddWindow(model);
    model.visible = true;
    model.className = "SysTreeView32";
    const WindowHandle treeView = FakeAddWindow(model);
    DispatchHookMessage(settings, hidden, kWmSetFocus, 0, 0);
    DispatchHookMessage(settings, treeView, kWmSetFocus, 0, 0);
    EXPECT_TRUE(FakeMessages(kLvmSetColumnWidth).empty());
    DispatchHookMessage(settings, listView, kWmSetFocus, 0, 0);
    EXPECT_EQ(FakeMessages(kLvmSetColumnWidth).size(), 3u);
    EXPECT_EQ(FakeColumnWidths(listView), (std::vector<int32_t>{-1, -1}));
}

TEST_F(EngineTest, FocusWithAutoWidthOffAsksNothing) {
    DispatchHookMessage(settings, AddWindow("SysListView32", kLvsReport), kWmSetFocus, 0, 0);
    EXPECT_TRUE(FakeCalls().empty());
}

TEST_F(EngineTest, PaintReachesPaintMergesWithoutConditions) {
    Store(settings, {{&S::boHDFlag, 1}, {&S::dwHDExStyle, 0x4}});
    const WindowHandle header = AddWindow("SysHeader32");
    DispatchHookMessage(settings, header, kWmPaint, 0x1234, 0x5678);
    EXPECT_EQ(FakeWindowAt(header).style, 0x4u);
}

TEST_F(EngineTest, OtherMessagesAskNothing) {
    Store(
        settings,
        {{&S::boTVFlag, 1}, {&S::boLVFlag, 1}, {&S::iLVAutoWidth, -2}, {&S::boSingleClk, 1}, {&S::boMenuHotTrack, 1}});
    const WindowHandle listView = AddWindow("SysListView32", kLvsReport);
    // The button's messages too: clicks are taken from the queue only (click_activation.h).
    for (uint32_t message : {0x0000u, 0x0001u, 0x0008u, 0x0014u, 0x0085u, 0x00A1u, 0x0200u, 0x0201u, 0x0202u, 0x0203u,
                             0x1037u, 0x0400u, 0xC000u, 0xFFFFFFFFu}) {
        DispatchHookMessage(settings, listView, message, kHtMenu, 0);
    }
    EXPECT_TRUE(FakeCalls().empty());
}

// The hook procedures hand over the shared block's record; the dispatcher reads only
// the record it is given, so a block full of settings changes nothing here.
TEST_F(EngineTest, DispatcherReadsTheRecordItIsGivenAlone) {
    Store(g_sharedBlock.settings, {{&S::boHDFlag, 1},
                                   {&S::dwHDExStyle, 0x4},
                                   {&S::iLVAutoWidth, -1},
                                   {&S::boSingleClk, 1},
                                   {&S::boMenuHotTrack, 1}});
    const WindowHandle listView = AddClickableListView();
    const WindowHandle header = AddWindow("SysHeader32");
    DispatchHookMessage(settings, header, kWmPaint, 0, 0);
    DispatchHookMessage(settings, listView, kWmSetFocus, 0, 0);
    DispatchHookMessage(settings, listView, kWmLButtonUp, 0, PackPoint(1, 1));
    DispatchHookMessage(settings, listView, kWmNcMouseMove, kHtMenu, 0);
    EXPECT_EQ(FakeWindowAt(header).style, 0u);
    EXPECT_EQ(FakeCount(FakeCall::kSend), 0) << "no column widths, no hit test";
    EXPECT_EQ(FakeCount(FakeCall::kPost), 0);
}

// ---- ZARVOSetHeaderWidth ---------------------------------------------------

struct WidthCase {
    uint32_t view;
    int columns;
    int32_t width;
    size_t messages;
    uintptr_t firstWParam;
    intptr_t lParam;
};

TEST_F(EngineTest, ColumnWidthMessagesPerView) {
    const WidthCase cases[] = {
        {kLvsReport, 3, -1, 4, 0, 0xFFFF},
        {kLvsReport, 3, -2, 4, 0, 0xFFFE},
        {kLvsReport, 1, 120, 2, 0, 120},
        {kLvsReport, 0, -1, 1, 0, 0xFFFF},
        {kLvsReport, 2, 0x12345, 3, 0, 0x2345},  // low 16 bits only
        {kLvsList, 3, -2, 1, static_cast<uintptr_t>(-1), 0xFFFF},
        {kLvsList, 0, 77, 1, static_cast<uintptr_t>(-1), 0xFFFF},
        {kLvsIcon, 3, -1, 0, 0, 0},
        {kLvsSmallIcon, 3, -1, 0, 0, 0},
    };
    for (const WidthCase& c : cases) {
        FakeReset();
        FakeWindow model;
        model.className = "SysListView32";
        model.style = 0x50000000 | c.view;
        model.columns = c.columns;
        const WindowHandle window = FakeAddWindow(model);
        EXPECT_EQ(ZARVOSetHeaderWidth(window, c.width), 0);
        const std::vector<FakeCallRecord> sends = FakeMessages(kLvmSetColumnWidth);
        ASSERT_EQ(sends.size(), c.messages) << "view " << c.view << " columns " << c.columns;
        for (size_t i = 0; i < sends.size(); ++i) {
            EXPECT_EQ(sends[i].wParam, c.firstWParam + (c.view == kLvsReport ? i : 0));
            EXPECT_EQ(sends[i].lParam, c.lParam);
        }
    }
}

TEST_F(EngineTest, ColumnWidthOnVanishedWindowStops) {
    FakeWindow model;
    model.className = "SysListView32";
    model.style = kLvsReport;
    model.columns = 50;
    model.callsUntilGone = 4;
    ZARVOSetHeaderWidth(FakeAddWindow(model), -1);
    EXPECT_EQ(FakeMessages(kLvmSetColumnWidth).size(), 4u);
}

}  // namespace
