// The program rules in the engine: each process decides its set of features once per
// version of the lists, from its own path in its long form, and each feature acts only
// where the settings switch it on and the program's set holds it.
#include <functional>
#include <string>
#include <vector>

#include "engine_test.h"
#include "hooks/hook_procedures.h"
#include "platform/hook_records.h"
#include "platform/window_messages.h"

namespace {

typedef StyleSettings S;

const wchar_t kPath[] = L"C:\\Tools\\Viewer.exe";

class ProgramRulesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FakeSetProgramPath(kPath);
    }

    static void StoreRules(const std::wstring& rules) {
        PassDecisionInterval();
        StoreProgramRules(g_programLists, rules.c_str());
    }
    static void StoreList(const std::wstring& list) {
        PassDecisionInterval();
        StoreExcludedPrograms(g_programLists, list.c_str());
    }

    static void Sent(WindowHandle window, uint32_t message, uintptr_t wParam = 0) {
        CallWndProcRecord record = {0, wParam, message, window};
        CallWndProcHookProc(0, 0, reinterpret_cast<intptr_t>(&record));
    }
    static void Taken(WindowHandle window, uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0) {
        QueueMessageRecord record = {window, message, wParam, lParam, 0, {0, 0}};
        GetMessageHookProc(0, kPmRemove, reinterpret_cast<intptr_t>(&record));
    }
    static int Posted(uint32_t message) { return static_cast<int>(FakeMessages(message).size()); }
};

// Every feature switched on in the settings.
void SwitchEverythingOn(StyleSettings& settings) {
    settings.boTVFlag = settings.boLVFlag = settings.boTBFlag = settings.boTCFlag = 1;
    settings.boHDFlag = settings.boPBFlag = settings.boTRFlag = 1;
    settings.dwTVExStyle = static_cast<int32_t>(kTvsTrackSelect);
    settings.dwLVExStyle = 0x21;
    settings.iLVAutoWidth = -1;
    settings.dwTBExStyle = static_cast<int32_t>(kTbstyleFlat);
    settings.dwTCExStyle = static_cast<int32_t>(kTcsFlatButtons);
    settings.dwHDExStyle = static_cast<int32_t>(kHdsHotTrack);
    settings.dwPBExStyle = static_cast<int32_t>(kPbsSmooth);
    settings.dwTRExStyle = static_cast<int32_t>(kTbsToolTips);
    settings.boSingleClk = 1;
    settings.boMenuHotTrack = 1;
}

uint32_t CreatedStyle(const char* className) {
    FakeWindow model;
    model.className = className;
    const WindowHandle window = FakeAddWindow(model);
    CreateParamsRecord params = {};
    CbtCreateWindowRecord record = {&params, nullptr};
    CbtHookProc(kHcbtCreateWnd, reinterpret_cast<uintptr_t>(window), reinterpret_cast<intptr_t>(&record));
    return static_cast<uint32_t>(params.style);
}

uint32_t PaintedStyle(const char* className, uint32_t style = 0) {
    FakeWindow model;
    model.className = className;
    model.style = style;
    const WindowHandle window = FakeAddWindow(model);
    QueueMessageRecord paint = {window, kWmPaint, 0, 0, 0, {0, 0}};
    GetMessageHookProc(0, kPmRemove, reinterpret_cast<intptr_t>(&paint));
    return FakeWindowAt(window).style & ~style;
}

// Whether the feature acted on one control or message made for it.
struct FeatureCase {
    const char* name;  // as the rules write it
    std::function<bool()> acts;
};

const FeatureCase kFeatureCases[] = {
    {"TV", [] { return PaintedStyle("SysTreeView32") == kTvsTrackSelect; }},
    {"LV",
     [] {
         const WindowHandle listView = AddClickableListView();
         QueueMessageRecord paint = {listView, kWmPaint, 0, 0, 0, {0, 0}};
         GetMessageHookProc(0, kPmRemove, reinterpret_cast<intptr_t>(&paint));
         return FakeWindowAt(listView).extendedStyle == 0x21u;
     }},
    {"TB", [] { return PaintedStyle("ToolbarWindow32") == kTbstyleFlat; }},
    {"TC", [] { return PaintedStyle("SysTabControl32", kTcsButtons) == kTcsFlatButtons; }},
    {"HD", [] { return PaintedStyle("SysHeader32") == kHdsHotTrack; }},
    {"PB", [] { return CreatedStyle("msctls_progress32") == kPbsSmooth; }},
    {"TR", [] { return CreatedStyle("msctls_trackbar32") == kTbsToolTips; }},
    {"CLICK",
     [] {
         const WindowHandle listView = AddClickableListView();
         const size_t before = FakeMessages(kWmLButtonDblClk).size();
         QueueMessageRecord press = {listView, kWmLButtonDown, kMkLButton, 0x00050005, 0, {5, 5}};
         GetMessageHookProc(0, kPmRemove, reinterpret_cast<intptr_t>(&press));
         QueueMessageRecord release = {listView, kWmLButtonUp, 0, 0x00050005, 0, {5, 5}};
         GetMessageHookProc(0, kPmRemove, reinterpret_cast<intptr_t>(&release));
         return FakeMessages(kWmLButtonDblClk).size() > before;
     }},
    {"MENU",
     [] {
         const WindowHandle window = AddClickableListView();
         const size_t before = FakeMessages(kWmSysCommand).size();
         CallWndProcRecord move = {0, kHtMenu, kWmNcMouseMove, window};
         CallWndProcHookProc(0, 0, reinterpret_cast<intptr_t>(&move));
         return FakeMessages(kWmSysCommand).size() > before;
     }},
    {"WIDTH",
     [] {
         const WindowHandle listView = AddClickableListView();
         CallWndProcRecord focus = {0, 0, kWmSetFocus, listView};
         CallWndProcHookProc(0, 0, reinterpret_cast<intptr_t>(&focus));
         return FakeColumnWidths(listView) != std::vector<int32_t>{0, 0};
     }},
};

// For each feature: a rule of that feature alone makes it act and no other; a rule of
// all the others makes every one act but it; a rule for another program leaves all.
TEST_F(ProgramRulesTest, EachFeatureActsOnlyWhereTheProgramsSetHoldsIt) {
    ASSERT_EQ(sizeof kFeatureCases / sizeof kFeatureCases[0], static_cast<size_t>(kFeatureCount));
    for (const FeatureCase& feature : kFeatureCases) {
        std::wstring others;
        for (const FeatureCase& other : kFeatureCases) {
            if (&other == &feature) continue;
            if (!others.empty()) others += L",";
            others += std::wstring(other.name, other.name + std::string(other.name).size());
        }
        const std::wstring alone(feature.name, feature.name + std::string(feature.name).size());
        const struct {
            std::wstring rules;
            bool featureActs;
            bool othersAct;
        } setups[] = {
            {L"viewer.exe>" + alone, true, false},
            {L"*>" + alone + L"|viewer.exe>" + others, false, true},
            {L"other.exe>", true, true},
            {L"viewer.exe>", false, false},
        };
        for (const auto& setup : setups) {
            SetUp();
            SwitchEverythingOn(g_sharedBlock.settings);
            StoreRules(setup.rules);
            for (const FeatureCase& probed : kFeatureCases) {
                SCOPED_TRACE(std::string(feature.name) + ", rules " +
                             std::string(setup.rules.begin(), setup.rules.end()) + ", probing " + probed.name);
                EXPECT_EQ(probed.acts(), &probed == &feature ? setup.featureActs : setup.othersAct);
            }
        }
    }
}

// The settings' switch still decides where the rule holds the feature.
TEST_F(ProgramRulesTest, AFeatureTheSettingsSwitchOffStaysOffWhateverTheRule) {
    Store(g_sharedBlock.settings, {{&S::boTVFlag, 0}, {&S::dwTVExStyle, static_cast<int32_t>(kTvsTrackSelect)}});
    StoreRules(L"viewer.exe>TV");
    EXPECT_EQ(PaintedStyle("SysTreeView32"), 0u);
}

TEST_F(ProgramRulesTest, DecidesOncePerVersionOfEitherListAndEachMessageAfterCostsNoPlatformCall) {
    SwitchEverythingOn(g_sharedBlock.settings);
    StoreRules(L"viewer.exe>LV");
    EXPECT_FALSE(IsThisProgramExcluded());
    EXPECT_EQ(FakeCount(FakeCall::kGetProgramPath), 1);
    EXPECT_EQ(FakeCount(FakeCall::kFoldCase), 2) << "the path and the rules";
    const WindowHandle plain = AddWindow("Static");
    const size_t before = FakeCalls().size();
    for (int i = 0; i < 3; ++i) Sent(plain, kWmSetFocus);
    for (size_t i = before; i < FakeCalls().size(); ++i)
        EXPECT_EQ(FakeCalls()[i].call, FakeCall::kCallNextHook) << "call " << i;
    EXPECT_EQ(FakeCount(FakeCall::kGetProgramPath), 1);

    StoreList(L"other.exe");
    EXPECT_FALSE(IsThisProgramExcluded());
    EXPECT_EQ(FakeCount(FakeCall::kGetProgramPath), 2) << "a new list is a new version";
    EXPECT_FALSE(ProgramHasFeature(kFeatureTreeView)) << "the rules still hold";
    EXPECT_TRUE(ProgramHasFeature(kFeatureListView));
    StoreRules(L"");
    EXPECT_FALSE(IsThisProgramExcluded());
    EXPECT_EQ(FakeCount(FakeCall::kGetProgramPath), 3);
    EXPECT_TRUE(ProgramHasFeature(kFeatureTreeView)) << "no rules: every feature";
}

TEST_F(ProgramRulesTest, AProgramOnTheExcludedListStaysExcludedWhateverTheRulesSay) {
    SwitchEverythingOn(g_sharedBlock.settings);
    StoreList(L"viewer.exe");
    for (const wchar_t* rules : {L"viewer.exe>TV,LV,TB,TC,HD,PB,TR,CLICK,MENU,WIDTH", L"*>LV", L"viewer.exe>"}) {
        StoreRules(rules);
        EXPECT_TRUE(IsThisProgramExcluded()) << std::string(rules, rules + wcslen(rules));
        for (const FeatureCase& probed : kFeatureCases) EXPECT_FALSE(probed.acts()) << probed.name;
    }
}

// The rules are matched against the path in its long form: a rule naming the long
// folder applies, one naming the short form does not, and the short form is expanded
// only on a drive of this machine.
TEST_F(ProgramRulesTest, ThePathIsMatchedInItsLongFormExpandedOnlyOnLocalDrives) {
    const std::wstring deep = L"C:\\" + std::wstring(kProgramPathCapacity - 1 - 3 - 11, L'd') + L"\\Viewer.exe";
    ASSERT_EQ(deep.size(), kProgramPathCapacity - 1u);
    struct Case {
        const char* what;
        std::wstring path;      // as the system gives it
        std::wstring longPath;  // what the long-path call gives, empty: it fails
        std::wstring network;   // network drive letters
        std::wstring matched;   // what a rule must name to apply: the whole path, or the file's name
        int longPathCalls;
    };
    const Case cases[] = {
        {"a plain path", L"C:\\Tools\\Viewer.exe", L"", L"", L"c:\\tools\\viewer.exe", 0},
        {"the \\\\?\\ prefix goes", L"\\\\?\\C:\\Tools\\Viewer.exe", L"", L"", L"c:\\tools\\viewer.exe", 0},
        {"\\\\?\\UNC\\ becomes \\\\", L"\\\\?\\UNC\\server\\share\\Viewer.exe", L"", L"",
         L"\\\\server\\share\\viewer.exe", 0},
        {"a short name on a local drive", L"C:\\PROGRA~1\\Tools\\Viewer.exe", L"C:\\Program Files\\Tools\\Viewer.exe",
         L"", L"c:\\program files\\tools\\viewer.exe", 1},
        {"a short name behind the prefix", L"\\\\?\\C:\\PROGRA~1\\Viewer.exe", L"\\\\?\\C:\\Program Files\\Viewer.exe",
         L"", L"c:\\program files\\viewer.exe", 1},
        {"a short name on a network drive", L"Z:\\PROGRA~1\\Viewer.exe", L"Z:\\Program Files\\Viewer.exe", L"Zz",
         L"z:\\progra~1\\viewer.exe", 0},
        {"a short name on a share", L"\\\\server\\share\\PROGRA~1\\Viewer.exe", L"\\\\server\\share\\Program Files",
         L"", L"\\\\server\\share\\progra~1\\viewer.exe", 0},
        {"a short name on a share behind the prefix", L"\\\\?\\UNC\\server\\share\\PROGRA~1\\Viewer.exe",
         L"\\\\server\\share\\Program Files", L"", L"\\\\server\\share\\progra~1\\viewer.exe", 0},
        {"an expansion that fails keeps the short form", L"C:\\PROGRA~1\\Viewer.exe", L"", L"",
         L"c:\\progra~1\\viewer.exe", 1},
        // Read whole: a rule's name applies (a whole path this long is beyond the rules' capacity).
        {"the system's longest path", deep, L"", L"", L"viewer.exe", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        FakeSetProgramPath(c.path);
        FakeSetLongPath(c.longPath);
        FakeSetNetworkDrives(c.network);
        std::wstring matched = c.matched;
        for (wchar_t& ch : matched) ch = FakeFoldedCharacter(ch);
        StoreRules(matched + L">LV");
        EXPECT_FALSE(IsThisProgramExcluded());
        EXPECT_FALSE(ProgramHasFeature(kFeatureTreeView)) << "the rule did not apply";
        EXPECT_TRUE(ProgramHasFeature(kFeatureListView));
        EXPECT_EQ(FakeCount(FakeCall::kGetLongPath), c.longPathCalls);
        StoreRules(matched + L"x>LV");
        EXPECT_FALSE(IsThisProgramExcluded());
        EXPECT_TRUE(ProgramHasFeature(kFeatureTreeView)) << "a rule for another path applied";
        EXPECT_EQ(FakeCount(FakeCall::kGetLongPath), 2 * c.longPathCalls) << "once per decision";
    }
}

// A path one character over the system's longest cannot be read whole: every feature.
TEST_F(ProgramRulesTest, APathBeyondTheSystemsLongestGetsEveryFeature) {
    FakeSetProgramPath(L"C:\\" + std::wstring(kProgramPathCapacity, L'd') + L"\\Viewer.exe");
    StoreRules(L"*>");
    EXPECT_FALSE(IsThisProgramExcluded());
    EXPECT_TRUE(ProgramHasFeature(kFeatureTreeView));
}

// A writer that changes the rules before every message, at the longest path: short
// rules cost little however long the path, and every message decides at once.
TEST_F(ProgramRulesTest, AWriterThatKeepsChangingShortRulesAtTheLongestPathGetsEveryDecision) {
    constexpr uint32_t kMessages = 2000;
    FakeSetProgramPath(L"C:\\" + std::wstring(kProgramPathCapacity - 1 - 3 - 11, L'd') + L"\\Viewer.exe");
    StoreRules(L"viewer.exe>TV");
    IsThisProgramExcluded();
    const int before = FakeCount(FakeCall::kGetProgramPath);
    for (uint32_t i = 0; i < kMessages; ++i) {
        StoreProgramRules(g_programLists, i % 2 == 0 ? L"viewer.exe>LV" : L"viewer.exe>TV");
        EXPECT_FALSE(IsThisProgramExcluded());
        EXPECT_EQ(ProgramHasFeature(kFeatureListView), i % 2 == 0);
        FakeSetTickCount(FakeTickCount() + 1);
    }
    EXPECT_EQ(static_cast<uint32_t>(FakeCount(FakeCall::kGetProgramPath) - before), kMessages);
}

}  // namespace
