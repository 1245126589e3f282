// New rules that take a feature away from a running program: ZARVOSetProgramRules
// sweeps as the clearing exit does, and each answering thread takes the managed bits of
// what its program lost off its own controls, hidden ones too; nothing of it comes back
// at a paint, and a feature given back applies from the next paint.
#include <vector>

#include "engine_test.h"
#include "hook_procedures.h"
#include "hook_records.h"
#include "window_messages.h"

namespace {

typedef StyleSettings S;

const wchar_t kPath[] = L"C:\\Tools\\Viewer.exe";
constexpr uint32_t kListViewWanted = 0x21;

class TakeAwaySweepTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FakeSetProgramPath(kPath);
        Store(settings, {{&S::boTVFlag, 1}, {&S::dwTVExStyle, static_cast<int32_t>(kTvsTrackSelect)},
                         {&S::boLVFlag, 1}, {&S::dwLVExStyle, static_cast<int32_t>(kListViewWanted)},
                         {&S::boTBFlag, 1}, {&S::dwTBExStyle, static_cast<int32_t>(kTbstyleFlat)}});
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

TEST_F(TakeAwaySweepTest, AProgramPutOnTheExcludedListKeepsWhatItHas) {
    PassDecisionInterval();
    StoreExcludedPrograms(g_excludedPrograms, L"viewer.exe");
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
    EXPECT_EQ(g_excludedPrograms.rulesLength, 11u);
}

}  // namespace
