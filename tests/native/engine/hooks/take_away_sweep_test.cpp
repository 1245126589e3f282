// New rules that take a feature away from a running program: ZARVOSetProgramRules
// sweeps as the clearing exit does, and each answering thread takes the managed bits of
// what its program lost off its own controls, hidden ones too; nothing of it comes back
// at a paint, and a feature given back applies from the next paint.
#include <vector>

#include "engine_test.h"
#include "hooks/control_sweep.h"
#include "hooks/hook_procedures.h"
#include "platform/hook_records.h"
#include "platform/window_messages.h"

namespace {

typedef StyleSettings S;

const wchar_t kPath[] = L"C:\\Tools\\Viewer.exe";
constexpr uint32_t kListViewWanted = 0x21;

class TakeAwaySweepTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FakeSetProgramPath(kPath);
        Store(settings, {{&S::boTVFlag, 1},
                         {&S::dwTVExStyle, static_cast<int32_t>(kTvsTrackSelect | kTvsCheckBoxes)},
                         {&S::boLVFlag, 1},
                         {&S::dwLVExStyle, static_cast<int32_t>(kListViewWanted)},
                         {&S::boTBFlag, 1},
                         {&S::dwTBExStyle, static_cast<int32_t>(kTbstyleFlat)}});
        CalledFromTolvani([&] { ZARVOSetHook(&settings); });
        frame_ = AddWindow("Frame");
        tree_ = AddChild("SysTreeView32");
        list_ = AddChild("SysListView32", kLvsReport);
        toolbar_ = AddChild("ToolbarWindow32");
        for (WindowHandle control : {tree_, list_, toolbar_}) Paint(control);
    }

    WindowHandle AddChild(const char* className, uint32_t style = 0) {
        FakeWindow model;
        model.className = className;
        model.style = style;
        model.parent = frame_;
        return FakeAddWindow(model);
    }

    static void Paint(WindowHandle window) {
        CallWndProcRecord record = {0, 0, kWmPaint, window};
        CallWndProcHookProc(0, 0, reinterpret_cast<intptr_t>(&record));
    }

    // ZARVOSetProgramRules, then the sweep message it sent as this thread's hook gets it.
    void SetRulesAndAnswerTheSweep(const wchar_t* rules) {
        PassDecisionInterval();
        const size_t from = FakeCalls().size();
        CalledFromTolvani([&] { ZARVOSetProgramRules(rules); });
        std::vector<FakeCallRecord> sweeps;
        for (size_t i = from; i < FakeCalls().size(); ++i)
            if (FakeCalls()[i].call == FakeCall::kSendBounded) sweeps.push_back(FakeCalls()[i]);
        ASSERT_EQ(sweeps.size(), 1u) << "one sweep, to the one top-level window";
        EXPECT_EQ(sweeps[0].window, frame_);
        CallWndProcRecord record = {0, sweeps[0].wParam, sweeps[0].message, frame_};
        CallWndProcHookProc(0, 0, reinterpret_cast<intptr_t>(&record));
    }

    bool TreeHas() const { return (FakeWindowAt(tree_).style & kTvsTrackSelect) != 0; }
    bool TreeHasCheckBoxes() const {
        return (FakeWindowAt(tree_).style & kTvsCheckBoxes) != 0 || FakeWindowAt(tree_).stateImageList != 0;
    }

    // A message that another thread of the program takes, and decides at.
    void OtherThreadTakesAMessage() {
        FakeSetCurrentThread(kOtherThread);
        Paint(other_);
        FakeSetCurrentThread(kFakeOwnThread);
    }

    static constexpr uint32_t kOtherThread = 2;
    WindowHandle other_ = nullptr;
    bool ListHas() const { return FakeWindowAt(list_).extendedStyle == kListViewWanted; }
    bool ToolbarHas() const { return (FakeWindowAt(toolbar_).style & kTbstyleFlat) != 0; }

    WindowHandle frame_ = nullptr, tree_ = nullptr, list_ = nullptr, toolbar_ = nullptr;
};

TEST_F(TakeAwaySweepTest, AFeatureTakenAwayLosesItsBitsAtOnceHiddenToo) {
    ASSERT_TRUE(TreeHas() && ListHas() && ToolbarHas());
    FakeWindowAt(tree_).visible = false;
    SetRulesAndAnswerTheSweep(L"viewer.exe>LV,TB");
    EXPECT_FALSE(TreeHas()) << "the hidden tree kept what its program lost";
    EXPECT_TRUE(ListHas());
    EXPECT_TRUE(ToolbarHas());
    FakeWindowAt(tree_).visible = true;
    Paint(tree_);
    EXPECT_FALSE(TreeHas()) << "a paint gave back what the rules took";
}

// The list view's extended style goes too, and the settled memo does not bring it back.
TEST_F(TakeAwaySweepTest, TakenAndGivenBackEachFromTheRightMoment) {
    SetRulesAndAnswerTheSweep(L"viewer.exe>TV");
    EXPECT_TRUE(TreeHas());
    EXPECT_EQ(FakeWindowAt(list_).extendedStyle, 0u);
    EXPECT_FALSE(ToolbarHas());
    Paint(list_);
    EXPECT_EQ(FakeWindowAt(list_).extendedStyle, 0u);

    SetRulesAndAnswerTheSweep(L"viewer.exe>LV,TB");
    EXPECT_FALSE(TreeHas()) << "taken away at once";
    EXPECT_EQ(FakeWindowAt(list_).extendedStyle, 0u) << "given back only at the next paint";
    EXPECT_FALSE(ToolbarHas()) << "given back only at the next paint";
    for (WindowHandle control : {tree_, list_, toolbar_}) Paint(control);
    EXPECT_FALSE(TreeHas());
    EXPECT_TRUE(ListHas());
    EXPECT_TRUE(ToolbarHas());
}

// Only what the program had and lost is taken: a rule change that leaves its set as it
// was, and a feature the settings switch off (whose bits are the program's own), touch
// nothing.
TEST_F(TakeAwaySweepTest, NothingElseIsTouched) {
    const struct {
        const char* what;
        const wchar_t* rules;
        int32_t S::*switchedOff;
    } cases[] = {
        {"rules for another program", L"other.exe>", nullptr},
        {"the same set again", L"*>TV,LV,TB,TC,HD,PB,TR,CLICK,MENU,WIDTH", nullptr},
        {"a feature the settings switch off", L"viewer.exe>LV,TB", &S::boTVFlag},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.switchedOff) g_sharedBlock.settings.*c.switchedOff = 0;
        const size_t from = FakeCalls().size();
        SetRulesAndAnswerTheSweep(c.rules);
        for (size_t i = from; i < FakeCalls().size(); ++i) {
            const FakeCallRecord& call = FakeCalls()[i];
            EXPECT_NE(call.call, FakeCall::kSetStyle);
            EXPECT_FALSE(call.call == FakeCall::kSend && call.message == kLvmSetExtendedListViewStyle);
        }
        EXPECT_TRUE(TreeHas() && ListHas() && ToolbarHas());
    }
}

enum class Change { Rules, List };
struct LateCase {
    const char* what;
    std::vector<std::pair<Change, const wchar_t*>> changes;
    bool listKept;
    // The controls' thread never answers the sweep, and takes an ordinary message.
    bool sweepGivesUp;
};

const LateCase kLateCases[] = {
    {"two rule changes", {{Change::Rules, L"viewer.exe>LV,TB"}, {Change::Rules, L"viewer.exe>TB"}}, false, false},
    {"a list change after a rule change",
     {{Change::Rules, L"viewer.exe>LV,TB"}, {Change::List, L"other.exe"}},
     true,
     false},
    {"a rule change, the sweep given up",
     {{Change::Rules, L"viewer.exe>LV,TB"}, {Change::List, L"other.exe"}},
     true,
     true},
};

// Another thread of the program decides each change at an ordinary message before the
// controls' thread gets to the first sweep: what every change took goes all the same,
// at the sweep or, if the sweep gave up on that thread, at its next message before it
// acts; then the set is dropped, and bits the program gives its controls itself stay.
TEST_F(TakeAwaySweepTest, WhatEachChangeTookGoesThoughTheControlsThreadAnswersLate) {
    for (const LateCase& c : kLateCases) {
        SCOPED_TRACE(c.what);
        SetUp();
        FakeWindow model;
        model.className = "Other";
        model.thread = kOtherThread;
        other_ = FakeAddWindow(model);
        ASSERT_TRUE(TreeHas() && TreeHasCheckBoxes() && ListHas() && ToolbarHas());
        for (const auto& change : c.changes) {
            CalledFromTolvani([&] {
                if (change.first == Change::Rules) {
                    ZARVOSetProgramRules(change.second);
                } else {
                    ZARVOSetExcludedPrograms(change.second);
                }
            });
            OtherThreadTakesAMessage();
        }
        ASSERT_TRUE(TreeHas() && ListHas()) << "taken on a thread not theirs";
        if (c.sweepGivesUp) {
            QueueMessageRecord move = {list_, kWmMouseMove, 0, 0, 0, {0, 0}};
            GetMessageHookProc(0, kPmRemove, reinterpret_cast<intptr_t>(&move));
        } else {
            CallWndProcRecord sweep = {0, kSweepTakenFeatures, kFakeSweepMessage, frame_};
            CallWndProcHookProc(0, 0, reinterpret_cast<intptr_t>(&sweep));
        }
        EXPECT_FALSE(TreeHas());
        EXPECT_FALSE(TreeHasCheckBoxes()) << "the tree kept its check boxes";
        EXPECT_EQ(ListHas(), c.listKept);
        EXPECT_TRUE(ToolbarHas());
        EXPECT_EQ(g_takenFeatures.features, 0u) << "kept after every thread had cleared";

        FakeWindowAt(tree_).style |= kTvsTrackSelect;
        Paint(tree_);
        OtherThreadTakesAMessage();
        EXPECT_TRUE(TreeHas()) << "the program's own bit taken";
    }
}

TEST_F(TakeAwaySweepTest, AProgramPutOnTheExcludedListKeepsWhatItHas) {
    PassDecisionInterval();
    StoreExcludedPrograms(g_programLists, L"viewer.exe");
    SetRulesAndAnswerTheSweep(L"viewer.exe>");
    EXPECT_TRUE(TreeHas() && ListHas() && ToolbarHas());
}

// Before this process's hooks are in no program has anything of the engine's: the
// rules are stored and nothing is sent.
TEST_F(TakeAwaySweepTest, BeforeTheHooksNothingIsSent) {
    ZARVOUnsetHook();
    const size_t from = FakeCalls().size();
    ZARVOSetProgramRules(L"viewer.exe>");
    for (size_t i = from; i < FakeCalls().size(); ++i) EXPECT_NE(FakeCalls()[i].call, FakeCall::kSendBounded);
    EXPECT_EQ(g_programLists.rulesLength, 11u);
}

}  // namespace
