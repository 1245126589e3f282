// The clearing record's sweep: ZARVOSetData sends the sweep message to every top-level
// window and to each child of another thread than its parent; the call-window hook of
// the receiving thread brings each of its own controls under the window in line with
// the settings, out of sight or not.
#include <set>
#include <vector>

#include "engine_test.h"
#include "hooks/hook_procedures.h"
#include "platform/hook_records.h"
#include "platform/window_messages.h"

namespace {

typedef StyleSettings S;

constexpr uint32_t kOtherThread = kFakeOwnThread + 1;

// Every kind with a paint-time rule managed, nothing wanted: the clearing record.
const SettingsValues kClearing = {{&S::boTVFlag, 1}, {&S::boLVFlag, 1}, {&S::boTBFlag, 1},
                                  {&S::boTCFlag, 1}, {&S::boHDFlag, 1}, {&S::boExitFlag, 1}};

WindowHandle AddChild(WindowHandle parent, const char* className, uint32_t style, bool visible = true,
                      uint32_t thread = kFakeOwnThread) {
    FakeWindow model;
    model.className = className;
    model.style = style;
    model.visible = visible;
    model.parent = parent;
    model.thread = thread;
    return FakeAddWindow(model);
}

WindowHandle AddTopLevel(bool visible = true, uint32_t thread = kFakeOwnThread, int answerMs = 0) {
    FakeWindow model;
    model.className = "Frame";
    model.visible = visible;
    model.thread = thread;
    model.answerMs = answerMs;
    return FakeAddWindow(model);
}

// The sweep message as the call-window hook gets it, sent to `window`.
void DeliverSweep(WindowHandle window) {
    CallWndProcRecord record = {0, 0, kFakeSweepMessage, window};
    CallWndProcHookProc(0, 0, reinterpret_cast<intptr_t>(&record));
}

std::vector<WindowHandle> BoundedSendsTo(size_t from = 0) {
    std::vector<WindowHandle> windows;
    for (size_t i = from; i < FakeCalls().size(); ++i) {
        const FakeCallRecord& call = FakeCalls()[i];
        if (call.call == FakeCall::kSendBounded) {
            EXPECT_EQ(call.message, kFakeSweepMessage);
            windows.push_back(call.window);
        }
    }
    return windows;
}

// Any call that reads or writes the window's style, or sends or posts to it.
bool Touched(WindowHandle window) {
    for (const FakeCallRecord& call : FakeCalls()) {
        if (call.window != window) continue;
        switch (call.call) {
            case FakeCall::kGetStyle:
            case FakeCall::kSetStyle:
            case FakeCall::kSend:
            case FakeCall::kPost:
            case FakeCall::kSendBounded: return true;
            default: break;
        }
    }
    return false;
}

// The managed controls as a program leaves them: every bit the rules manage set by
// the program itself.
struct ManagedControls {
    WindowHandle listView, tree, toolbar, header, buttonTabs;

    explicit ManagedControls(WindowHandle parent, bool visible = true) {
        listView = AddChild(parent, "SysListView32", kLvsReport, visible);
        FakeWindowAt(listView).extendedStyle = 0x19FD;
        tree = AddChild(parent, "SysTreeView32", 0x1300, visible);
        toolbar = AddChild(parent, "ToolbarWindow32", 0x0800, visible);
        header = AddChild(parent, "SysHeader32", 0x0004, visible);
        buttonTabs = AddChild(parent, "SysTabControl32", kTcsButtons | 0x0008, visible);
        FakeWindowAt(buttonTabs).extendedStyle = 0x1;
    }

    void ExpectCleared(const char* where) const {
        SCOPED_TRACE(where);
        EXPECT_EQ(FakeWindowAt(listView).extendedStyle, 0u);
        EXPECT_EQ(FakeWindowAt(tree).style, 0u);
        EXPECT_EQ(FakeWindowAt(toolbar).style, 0u);
        EXPECT_EQ(FakeWindowAt(header).style, 0u);
        EXPECT_EQ(FakeWindowAt(buttonTabs).style, kTcsButtons);
        EXPECT_EQ(FakeWindowAt(buttonTabs).extendedStyle, 0u);
    }
};

class ControlSweepTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Store(g_sharedBlock.settings, kClearing);
        Store(settings, kClearing);
    }
};

// ---- In the program: the hook's walk --------------------------------------

// A window is one of the seven only by its exact class name: any other keeps every bit,
// the rules' bits included, and has no style read. A tab control without TCS_BUTTONS,
// which has no paint-time rule, only has its style word read.
TEST_F(ControlSweepTest, OwnControlsUnderTheWindowAreSweptWhateverTheirVisibilityOthersUntouched) {
    const uint32_t bits = 0x1300 | 0x0800 | 0x0004 | 0x0001 | kTcsButtons | 0x0008;
    const struct {
        const char* where;
        bool windowVisible;  // false: a hidden or minimised window
        bool pageVisible;
        bool controlsVisible;
    } cases[] = {
        {"on screen", true, true, true},
        {"on a hidden page", true, false, true},
        {"hidden themselves", true, true, false},
        {"in a hidden or minimised window", false, true, true},
    };
    for (const auto& c : cases) {
        // New windows at the handles of the last case's, whose end no hook saw.
        FakeReset();
        g_settledWindows = SettledWindows();
        const WindowHandle window = AddTopLevel(c.windowVisible);
        const WindowHandle page = AddChild(window, "Page", 0, c.pageVisible);
        const ManagedControls controls(page, c.controlsVisible);
        std::vector<WindowHandle> others;
        for (const char* className :
             {"Button", "syslistview32", "SysTreeView32Ex", "msctls_progress32", "msctls_trackbar32"}) {
            others.push_back(AddChild(page, className, bits, c.controlsVisible));
        }
        const WindowHandle plainTabs = AddChild(page, "SysTabControl32", 0x00CA, c.controlsVisible);
        DeliverSweep(window);
        controls.ExpectCleared(c.where);
        for (WindowHandle other : others) {
            EXPECT_EQ(FakeWindowAt(other).style, bits) << FakeWindowAt(other).className;
            EXPECT_FALSE(Touched(other)) << FakeWindowAt(other).className;
        }
        EXPECT_EQ(FakeWindowAt(plainTabs).style, 0x00CAu);
    }
}

// Another thread's child is that thread's to change: the walk neither sends nor posts
// to it, nor reads its style (ZARVOSetData sends it the sweep itself, below). Its own
// descendants of this thread are still swept. Called out of context (a window of the
// other bitness, on the installing thread), the hook walks nothing.
TEST_F(ControlSweepTest, ChildrenOfAnotherThreadAreLeftToTheirThread) {
    const WindowHandle window = AddTopLevel();
    const WindowHandle foreignList = AddChild(window, "SysListView32", kLvsReport, false, kOtherThread);
    FakeWindowAt(foreignList).extendedStyle = 0x19FD;
    const WindowHandle foreignPage = AddChild(window, "Page", 0, false, kOtherThread);
    const ManagedControls ownUnderForeign(foreignPage, false);
    DeliverSweep(window);
    EXPECT_FALSE(Touched(foreignList));
    EXPECT_FALSE(Touched(foreignPage));
    EXPECT_EQ(FakeWindowAt(foreignList).extendedStyle, 0x19FDu);
    ownUnderForeign.ExpectCleared("this thread's controls under another thread's page");

    const WindowHandle foreignWindow = AddTopLevel(true, kOtherThread);
    const ManagedControls outOfContext(foreignWindow);
    const size_t from = FakeCalls().size();
    DeliverSweep(foreignWindow);
    EXPECT_EQ(FakeCalls().size() - from, 3u) << "the look-up, the ownership test and the pass-on";
    EXPECT_EQ(FakeWindowAt(outOfContext.listView).extendedStyle, 0x19FDu);
}

// The sweep is the paint-time rules, hidden controls included: the flags still
// decide, so a kind that is not managed keeps what it has.
TEST_F(ControlSweepTest, KindsNotManagedAreNotSwept) {
    g_sharedBlock.settings.boLVFlag = 0;
    g_sharedBlock.settings.boTVFlag = 0;
    const WindowHandle window = AddTopLevel(false);
    const ManagedControls controls(window);
    DeliverSweep(window);
    EXPECT_EQ(FakeWindowAt(controls.listView).extendedStyle, 0x19FDu);
    EXPECT_EQ(FakeWindowAt(controls.tree).style, 0x1300u);
    EXPECT_EQ(FakeWindowAt(controls.toolbar).style, 0u);
    EXPECT_EQ(FakeWindowAt(controls.header).style, 0u);
}

// ---- In the caller: ZARVOSetData -------------------------------------------

TEST_F(ControlSweepTest, TheClearingRecordIsSentToEveryTopLevelWindowAndEachChildOfAnotherThread) {
    const WindowHandle shown = AddTopLevel(true);
    const WindowHandle hidden = AddTopLevel(false);
    const WindowHandle foreign = AddTopLevel(false, kOtherThread);
    const WindowHandle ownPage = AddChild(shown, "Page", 0, false);
    AddChild(ownPage, "SysListView32", kLvsReport);
    const WindowHandle threadRoot = AddChild(ownPage, "Page", 0, false, kOtherThread);
    AddChild(threadRoot, "SysTreeView32", 0x1300, true, kOtherThread);
    AddChild(threadRoot, "SysHeader32", 0x0004, true);  // the first thread's again
    const WindowHandle foreignRoot = AddChild(foreign, "SysListView32", kLvsReport, true, kFakeOwnThread);
    AddChild(hidden, "SysHeader32", 0x0004, false);

    ZARVOSetData(&settings);
    EXPECT_EQ((std::set<WindowHandle>{shown, hidden, foreign, threadRoot, foreignRoot}), [] {
        const std::vector<WindowHandle> sent = BoundedSendsTo();
        return std::set<WindowHandle>(sent.begin(), sent.end());
    }());
    EXPECT_EQ(BoundedSendsTo().size(), 5u) << "each once";
}

// A sweep only when the record is the clearing one; the repaint comes first.
TEST_F(ControlSweepTest, OnlyTheClearingRecordSweeps) {
    AddTopLevel(false);
    const struct {
        const char* what;
        SettingsValues values;
        bool sweeps;
    } cases[] = {
        {"the clearing record", {}, true},
        {"all zeros",
         {{&S::boTVFlag, 0},
          {&S::boLVFlag, 0},
          {&S::boTBFlag, 0},
          {&S::boTCFlag, 0},
          {&S::boHDFlag, 0},
          {&S::boExitFlag, 0}},
         true},
        {"menu hot-tracking on", {{&S::boMenuHotTrack, 1}}, true},
        {"one style bit wanted", {{&S::dwHDExStyle, 0x4}}, false},
        {"column auto-width on", {{&S::iLVAutoWidth, -1}}, false},
        {"single click on", {{&S::boSingleClk, 1}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StyleSettings record = {};
        Store(record, kClearing);
        Store(record, c.values);
        const size_t from = FakeCalls().size();
        ZARVOSetData(&record);
        ASSERT_GE(FakeCalls().size(), from + 3);
        EXPECT_EQ(FakeCalls()[from].call, FakeCall::kInvalidateAll);
        EXPECT_EQ(FakeCalls()[from + 2].call, FakeCall::kSendToAll);
        EXPECT_EQ(BoundedSendsTo(from).size(), c.sweeps ? 1u : 0u);
    }
}

// Each window is waited for 200 ms at most (a hung one costs that much) and the whole
// round 1500 ms: with hundreds of slow windows the call still ends in time.
TEST_F(ControlSweepTest, EachWindowAndTheWholeRoundAreBounded) {
    const struct {
        const char* what;
        int answerMs;
        int windows;
        size_t sends;  // how many windows are reached before the round's time is up
    } cases[] = {
        {"quick windows", 0, 300, 300},
        {"slow windows", 150, 300, 10},
        {"hung windows", -1, 300, 8},  // 7 whole waits of 200, then the last 100
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeReset();
        FakeSetTickCount(0xFFFFFF00);  // the clock wraps during the round
        for (int i = 0; i < c.windows; ++i) AddTopLevel(true, kOtherThread, c.answerMs);
        const uint32_t start = PlatformTickCount();
        ZARVOSetData(&settings);
        EXPECT_EQ(BoundedSendsTo().size(), c.sends);
        for (const FakeCallRecord& call : FakeCalls()) {
            if (call.call != FakeCall::kSendBounded) continue;
            EXPECT_GT(call.lParam, 0);
            EXPECT_LE(call.lParam, 200) << "a window's bound";
        }
        EXPECT_LE(PlatformTickCount() - start, 1500u) << "the round's bound";
    }
}

}  // namespace
