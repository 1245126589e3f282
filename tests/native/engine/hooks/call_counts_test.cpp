// What each message costs the window system: the figures the hooks are allowed.
#include "engine_test.h"
#include "hooks/hook_procedures.h"
#include "hooks/message_behaviours.h"
#include "platform/window_messages.h"
#include "state/program_lists.h"
#include "styles/creation_styles.h"

namespace {

typedef StyleSettings S;

class CallCountsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Everything on, so no count is low for want of a setting.
        Store(g_sharedBlock.settings, {{&S::boTVFlag, 1},
                                       {&S::boLVFlag, 1},
                                       {&S::boTBFlag, 1},
                                       {&S::boTCFlag, 1},
                                       {&S::boHDFlag, 1},
                                       {&S::boPBFlag, 1},
                                       {&S::boTRFlag, 1},
                                       {&S::dwTVExStyle, 0x1000},
                                       {&S::dwLVExStyle, 0x21},
                                       {&S::iLVAutoWidth, -1},
                                       {&S::dwTBExStyle, 0x800},
                                       {&S::dwTCExStyle, 0x48},
                                       {&S::dwTCExStyle2, 1},
                                       {&S::dwHDExStyle, 0x4},
                                       {&S::boSingleClk, 1},
                                       {&S::boMenuHotTrack, 1}});
    }

    // Platform calls of one message through the queue hook, not counting the pass-on.
    static int CostOf(WindowHandle window, uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0) {
        FakeWindow& model = FakeWindowAt(window);
        const FakeWindow saved = model;
        const size_t before = FakeCalls().size();
        QueueMessageRecord record = {window, message, wParam, lParam, 0, {0, 0}};
        GetMessageHookProc(0, kPmRemove, reinterpret_cast<intptr_t>(&record));
        model = saved;
        return static_cast<int>(FakeCalls().size() - before) - 1;
    }

    static int Count(FakeCall call, size_t from) {
        int n = 0;
        for (size_t i = from; i < FakeCalls().size(); ++i) n += FakeCalls()[i].call == call;
        return n;
    }
};

TEST_F(CallCountsTest, UnhandledMessageAsksNothing) {
    const WindowHandle listView = AddWindow("SysListView32", kLvsReport);
    for (uint32_t message : {0x0001u, 0x0084u, 0x0200u, 0x0100u, 0x1037u}) {
        EXPECT_EQ(CostOf(listView, message, kHtMenu, 0), 0) << message;
    }
}

// Registered messages (0xC000 and up) are where the sweep's lives: any other program's
// costs this process one look-up of that number, kept after the first, and nothing more.
TEST_F(CallCountsTest, RegisteredMessageOfAnotherProgramCostsTheSweepLookupOnly) {
    const WindowHandle listView = AddWindow("SysListView32", kLvsReport);
    for (uint32_t message : {0xC000u, 0xC0DFu, 0xFFFFu}) {
        const size_t from = FakeCalls().size();
        CallWndProcRecord record = {0, 0, message, listView};
        CallWndProcHookProc(0, 0, reinterpret_cast<intptr_t>(&record));
        EXPECT_EQ(FakeCalls().size() - from, 2u) << message << ": the look-up and the pass-on";
        EXPECT_EQ(Count(FakeCall::kSweepMessage, from), 1);
    }
    EXPECT_EQ(CostOf(listView, 0xC0DF), 0) << "the queue hook has no registered message to look for";
}

TEST_F(CallCountsTest, PaintOfHiddenWindowCostsTheOwnershipAndOneVisibilityTest) {
    const WindowHandle hidden = AddWindow("SysListView32", kLvsReport, false);
    const size_t from = FakeCalls().size();
    EXPECT_EQ(CostOf(hidden, kWmPaint), 2);
    EXPECT_EQ(Count(FakeCall::kIsOwnThread, from), 1);
    EXPECT_EQ(Count(FakeCall::kIsVisible, from), 1);
}

// Called out of context for a process of the other bitness, the hooks see another
// thread's window: each message a behaviour would act on costs the one ownership
// test and is passed on untouched.
TEST_F(CallCountsTest, WindowOfAnotherThreadCostsOneOwnershipTestAndNothingElse) {
    struct Message {
        uint32_t message;
        uintptr_t wParam;
        intptr_t lParam;
    };
    const Message messages[] = {
        {kWmPaint, 0, 0}, {kWmSetFocus, 0, 0}, {kWmNcMouseMove, kHtMenu, 0}, {kWmLButtonDown, kMkLButton, 0x00050005}};
    for (const char* className : {"SysListView32", "SysTreeView32", "SysTabControl32"}) {
        FakeWindow model;
        model.className = className;
        model.style = kLvsReport | kTcsButtons;
        model.thread = kFakeOwnThread + 1;
        model.columns = 2;
        model.hitResult = 1;
        model.hitFlags = kLvhtOnIconOrLabel;
        const WindowHandle foreign = FakeAddWindow(model);
        for (const Message& m : messages) {
            const size_t from = FakeCalls().size();
            EXPECT_EQ(CostOf(foreign, m.message, m.wParam, m.lParam), 1) << className << " " << m.message;
            EXPECT_EQ(Count(FakeCall::kIsOwnThread, from), 1);
        }
        CreateParamsRecord params = {};
        params.style = static_cast<int32_t>(model.style);
        CbtCreateWindowRecord record = {&params, nullptr};
        const size_t from = FakeCalls().size();
        CbtHookProc(kHcbtCreateWnd, reinterpret_cast<uintptr_t>(foreign), reinterpret_cast<intptr_t>(&record));
        EXPECT_EQ(FakeCalls().size() - from, 2u) << className << ": the ownership test and the pass-on";
        EXPECT_EQ(static_cast<uint32_t>(params.style), model.style);
    }
}

TEST_F(CallCountsTest, NonClientMouseMoveNeverReadsTheClassName) {
    const WindowHandle frame = AddWindow("SysListView32");
    EXPECT_EQ(CostOf(frame, kWmNcMouseMove, 2), 0);
    const size_t from = FakeCalls().size();
    EXPECT_EQ(CostOf(frame, kWmNcMouseMove, kHtMenu), 2);
    EXPECT_EQ(Count(FakeCall::kIsOwnThread, from), 1);
    EXPECT_EQ(Count(FakeCall::kPost, from), 1);
}

struct MatchingControl {
    const char* className;
    uint32_t style;
    uint32_t extendedStyle;
    int compares;  // the class's place in the lookup
    int reads;     // style reads and get messages
};

TEST_F(CallCountsTest, MatchingControlCostsOneReadAndNoWrite) {
    const MatchingControl controls[] = {
        {"SysListView32", kLvsReport, 0x21, 1, 1},
        {"SysTreeView32", 0x1000, 0, 2, 1},
        {"ToolbarWindow32", 0x800, 0, 3, 1},
        {"SysTabControl32", 0x108, 0x1, 4, 2},  // the style word and the extended style
        {"SysTabControl32", 0x0C2, 0, 4, 1},    // without buttons: the style test only
        {"SysHeader32", 0x4, 0, 5, 1},
        {"msctls_progress32", 0x1, 0, 6, 0},
        {"msctls_trackbar32", 0x100, 0, 7, 0},
        {"Edit", 0, 0, 7, 0},
    };
    for (const MatchingControl& c : controls) {
        FakeWindow model;
        model.className = c.className;
        model.style = c.style;
        model.extendedStyle = c.extendedStyle;
        const WindowHandle window = FakeAddWindow(model);
        const size_t from = FakeCalls().size();
        EXPECT_EQ(CostOf(window, kWmPaint), 3 + c.compares + c.reads) << c.className;
        EXPECT_EQ(Count(FakeCall::kIsOwnThread, from), 1);
        EXPECT_EQ(Count(FakeCall::kIsVisible, from), 1);
        EXPECT_EQ(Count(FakeCall::kGetClassName, from), 1);
        EXPECT_EQ(Count(FakeCall::kCompareNames, from), c.compares);
        EXPECT_EQ(Count(FakeCall::kGetStyle, from) + Count(FakeCall::kSend, from), c.reads) << c.className;
        EXPECT_EQ(Count(FakeCall::kSetStyle, from), 0);
    }
}

TEST_F(CallCountsTest, CreationOfAnyWindowCostsOneNameReadAndAtMostSevenCompares) {
    for (const char* className : {"Button", "SysListView32", "msctls_trackbar32", "SysTreeView32"}) {
        const WindowHandle window = AddWindow(className, 0, false);
        CreateParamsRecord params = {};
        const size_t from = FakeCalls().size();
        ApplyCreationStyles(g_sharedBlock.settings, window, &params);
        EXPECT_EQ(Count(FakeCall::kGetClassName, from), 1);
        EXPECT_LE(Count(FakeCall::kCompareNames, from), 7);
        EXPECT_EQ(Count(FakeCall::kIsVisible, from), 0);
    }
    const WindowHandle other = AddWindow("Button", 0, false);
    CreateParamsRecord params = {};
    const size_t from = FakeCalls().size();
    ApplyCreationStyles(g_sharedBlock.settings, other, &params);
    EXPECT_EQ(FakeCalls().size() - from, 8u) << "a class name read and seven compares, nothing else";
}

// Ten names, none this program's: the decision costs the clock, the path and the
// folding of the list and the path, once; after it every message costs what it cost
// with no list.
TEST_F(CallCountsTest, AListCostsOneDecisionPerGenerationAndNothingPerMessage) {
    FakeSetProgramPath(L"C:\\Tools\\viewer.exe");
    const WindowHandle listView = AddWindow("SysListView32", kLvsReport);
    FakeWindowAt(listView).extendedStyle = 0x21;
    const int firstPaint = CostOf(listView, kWmPaint);
    const int paint = CostOf(listView, kWmPaint);
    const int ignored = CostOf(listView, 0x0200);
    StoreExcludedPrograms(g_programLists, L"a.exe|b.exe|c.exe|d.exe|e.exe|f*.exe|g?.exe|C:\\Games\\*|i.exe|j.exe");
    size_t from = FakeCalls().size();
    EXPECT_EQ(CostOf(listView, kWmPaint), firstPaint + 4) << "decided, and asked again after the decision";
    EXPECT_EQ(Count(FakeCall::kGetProgramPath, from), 1);
    EXPECT_EQ(Count(FakeCall::kFoldCase, from), 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(CostOf(listView, kWmPaint), paint);
        EXPECT_EQ(CostOf(listView, 0x0200), ignored);
    }
    PassDecisionInterval();
    StoreExcludedPrograms(g_programLists, L"viewer.exe");
    from = FakeCalls().size();
    EXPECT_EQ(CostOf(listView, 0x0200), 4) << "a new generation: decided again, at any message";
    EXPECT_EQ(Count(FakeCall::kGetProgramPath, from), 1);
    EXPECT_EQ(CostOf(listView, kWmPaint), 0) << "excluded: passed on alone";
}

TEST_F(CallCountsTest, FocusAndButtonReadTheClassOnlyWhenTheirSettingIsOn) {
    const WindowHandle listView = AddWindow("SysListView32", kLvsIcon);
    g_sharedBlock.settings.iLVAutoWidth = 0;
    g_sharedBlock.settings.boSingleClk = 0;
    EXPECT_EQ(CostOf(listView, kWmSetFocus), 0);
    for (uint32_t message : {kWmLButtonDown, kWmLButtonUp, kWmLButtonDblClk}) {
        EXPECT_EQ(CostOf(listView, message, kMkLButton, 0x00140028), 0) << message;
    }
}

// A press pays for the class and the hit test, as a release did before presses were
// remembered; a release pays only after a press on an item of that window, for the
// drag rectangle and the second hit test; a double click pays nothing.
TEST_F(CallCountsTest, ButtonCostsFollowThePress) {
    const struct {
        const char* className;
        int press;  // ownership, visibility, class name, compares, hit test
    } controls[] = {{"SysListView32", 5}, {"SysTreeView32", 6}, {"Button", 10}};
    for (const auto& c : controls) {
        FakeWindow model;
        model.className = c.className;
        model.hitResult = 7;
        model.hitFlags = 0x04;
        const WindowHandle window = FakeAddWindow(model);
        const WindowHandle other = FakeAddWindow(model);
        EXPECT_EQ(CostOf(window, kWmLButtonUp, 0, 0x00140028), 0) << c.className << ": no press, nothing asked";
        EXPECT_EQ(CostOf(window, kWmLButtonDown, kMkLButton, 0x00140028), c.press) << c.className;
        const bool remembered = c.press < 10;
        EXPECT_EQ(CostOf(other, kWmLButtonUp, 0, 0x00140028), 0) << c.className << ": another window's press";
        EXPECT_EQ(CostOf(window, kWmLButtonDown, kMkLButton, 0x00140028), c.press);
        const size_t from = FakeCalls().size();
        EXPECT_EQ(CostOf(window, kWmLButtonUp, 0, 0x00140028), remembered ? 4 : 0) << c.className;
        EXPECT_EQ(Count(FakeCall::kGetSystemMetrics, from), remembered ? 2 : 0);
        EXPECT_EQ(Count(FakeCall::kPost, from), remembered ? 1 : 0);
        EXPECT_EQ(CostOf(window, kWmLButtonDblClk, kMkLButton, 0x00140028), 0) << c.className;
        EXPECT_EQ(CostOf(window, kWmLButtonDblClk, kMkLButton, 0x00140029), 0) << c.className;
        EXPECT_EQ(CostOf(window, kWmLButtonUp, 0, 0x00140029), 0) << c.className;
    }
}

// What a loop only peeks at costs nothing but the pass-on.
TEST_F(CallCountsTest, PeekedMessageAsksNothing) {
    const WindowHandle listView = AddWindow("SysListView32", kLvsReport);
    for (uint32_t message : {kWmPaint, kWmSetFocus, kWmNcMouseMove, kWmLButtonDown, kWmLButtonUp, kWmLButtonDblClk}) {
        const size_t before = FakeCalls().size();
        QueueMessageRecord record = {listView, message, kHtMenu, 0x00140028, 0, {0, 0}};
        GetMessageHookProc(0, 0, reinterpret_cast<intptr_t>(&record));
        EXPECT_EQ(FakeCalls().size() - before, 1u) << message;
    }
}

}  // namespace
