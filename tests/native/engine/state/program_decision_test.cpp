// The decision about this process's program: the list as the shared section holds
// it, read bounded; the program's path; both folded; once per generation.
#include <string>
#include <vector>

#include "engine_test.h"
#include "hooks/hook_procedures.h"
#include "platform/hook_records.h"
#include "platform/window_messages.h"

namespace {

typedef StyleSettings S;

const wchar_t kPath[] = L"C:\\Program Files\\My Tools\\Notepad.exe";

class ProgramDecisionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FakeSetProgramPath(kPath);
    }

    static void StoreList(const std::wstring& list) {
        PassDecisionInterval();
        StoreExcludedPrograms(g_programLists, list.c_str());
    }

    // The section as a process other than TOLVANI's might leave it.
    static void WriteSection(uint32_t length, const std::wstring& characters) {
        for (size_t i = 0; i < characters.size() && i < kExcludedProgramsCapacity; ++i)
            g_programLists.characters[i] = characters[i];
        g_programLists.length = length;
        ++g_programLists.generation;
        PassDecisionInterval();
    }
};

struct CaseOfLetters {
    const char* what;
    const wchar_t* list;
    const wchar_t* path;
    bool excluded;
};

const CaseOfLetters kCaseOfLetters[] = {
    {"the name as the file has it", L"Notepad.exe", kPath, true},
    {"the name in capitals", L"NOTEPAD.EXE", kPath, true},
    {"the name in small letters", L"notepad.exe", kPath, true},
    {"a whole path in odd case", L"c:\\PROGRAM files\\*", kPath, true},
    {"a star and odd case", L"NOTE*.Exe", kPath, true},
    {"latin letters beyond ascii", L"ÄPFEL.EXE", L"C:\\Obst\\äpfel.exe", true},
    {"latin folder beyond ascii", L"c:\\Über\\*", L"C:\\ÜBER\\x.exe", true},
    {"cyrillic letters", L"БЛОКНОТ.exe", L"C:\\Программы\\блокнот.exe", true},
    {"cyrillic letters beyond the basic ones", L"ЁЖ.exe", L"C:\\ёж.exe", true},
    {"japanese has no case", L"メモ帳.EXE", L"C:\\ツール\\メモ帳.exe", true},
    {"another name in capitals", L"CALC.EXE", kPath, false},
};

TEST_F(ProgramDecisionTest, LettersMatchWhateverTheirCase) {
    for (const CaseOfLetters& c : kCaseOfLetters) {
        SCOPED_TRACE(c.what);
        FakeSetProgramPath(c.path);
        StoreList(c.list);
        EXPECT_EQ(IsThisProgramExcluded(), c.excluded);
    }
}

TEST_F(ProgramDecisionTest, TheSectionIsReadUpToItsCapacityTheLengthOrTheFirstZeroWhicheverComesFirst) {
    const std::wstring filler(kExcludedProgramsCapacity - 12, L'x');
    struct Case {
        const char* what;
        uint32_t length;
        std::wstring characters;
        bool excluded;
    };
    const Case cases[] = {
        {"the name ends at the capacity", kExcludedProgramsCapacity, filler + L"|notepad.exe", true},
        {"the name crosses the capacity", 0xFFFFFFFF, filler + L"x|notepad.exe", false},
        {"a length beyond the capacity, no zero", 0xFFFFFFFF, std::wstring(kExcludedProgramsCapacity, L'*'), true},
        {"a length beyond the capacity, letters only", 0x80000000, std::wstring(kExcludedProgramsCapacity, L'n'),
         false},
        {"a length that cuts the name", 7, L"notepad.exe", false},
        {"a zero before the length", 20, std::wstring(L"calc.exe\0notepad.exe", 20), false},
        {"a length of zero", 0, L"notepad.exe", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSection(c.length, c.characters);
        EXPECT_EQ(IsThisProgramExcluded(), c.excluded);
    }
}

// The source buffer is one past the capacity long, with no zero: the sanitizer
// reports a read beyond it. The character there says whether the last entry is whole.
TEST_F(ProgramDecisionTest, StoringTakesAtMostTheCapacityAndCountsTheGenerationUp) {
    std::vector<wchar_t> exact(kExcludedProgramsCapacity + 1, L'a');
    exact.back() = L'|';
    StoreExcludedPrograms(g_programLists, exact.data());
    EXPECT_EQ(g_programLists.length, static_cast<uint32_t>(kExcludedProgramsCapacity));
    EXPECT_EQ(g_programLists.generation, 1u);

    StoreList(std::wstring(kExcludedProgramsCapacity - 1, L'b') + L"|notepad.exe");
    EXPECT_EQ(g_programLists.length, static_cast<uint32_t>(kExcludedProgramsCapacity - 1));
    EXPECT_EQ(g_programLists.characters[kExcludedProgramsCapacity - 2], L'b');
    EXPECT_EQ(g_programLists.generation, 2u);

    StoreExcludedPrograms(g_programLists, nullptr);
    EXPECT_EQ(g_programLists.length, 0u);
    EXPECT_EQ(g_programLists.generation, 3u);
    StoreList(L"notepad.exe");
    EXPECT_EQ(g_programLists.length, 11u);
    EXPECT_EQ(std::wstring(g_programLists.characters, 11), L"notepad.exe");
}

// The first characters of an entry that crosses the limit are never stored as an
// entry of their own: "*" of "*tool.exe" would leave out every program.
TEST_F(ProgramDecisionTest, ALongerListIsStoredUpToItsLastWholeEntry) {
    const std::wstring filler(kExcludedProgramsCapacity - 2, L'x');
    const struct {
        const char* what;
        std::wstring list;
        uint32_t stored;
        bool excluded;
    } cases[] = {
        {"a star crossing the limit", filler + L"|*tool.exe|calc.exe", kExcludedProgramsCapacity - 2, false},
        {"the name ending at the limit, a separator after it", filler.substr(10) + L"|notepad.exe|*",
         kExcludedProgramsCapacity, true},
        {"one entry of 100,000 stars", std::wstring(100000, L'*'), 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreList(c.list);
        EXPECT_EQ(g_programLists.length, c.stored);
        EXPECT_EQ(IsThisProgramExcluded(), c.excluded);
    }
}

TEST_F(ProgramDecisionTest, APathThatCannotBeReadWholeIsNeverExcluded) {
    const std::wstring folder = L"C:\\" + std::wstring(kProgramPathCapacity, L'd') + L"\\";
    struct Case {
        const char* what;
        std::wstring path;
        bool excluded;
    };
    const Case cases[] = {
        {"the longest path read", folder.substr(0, kProgramPathCapacity - 1 - 8) + L"\\app.exe", true},
        {"one character longer", folder.substr(0, kProgramPathCapacity - 8) + L"\\app.exe", false},
        {"much longer", folder + L"app.exe", false},
        {"none", L"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSetProgramPath(c.path);
        StoreList(L"app.exe");
        EXPECT_EQ(IsThisProgramExcluded(), c.excluded);
    }
}

TEST_F(ProgramDecisionTest, DecidesOncePerGenerationAndAgainForTheNext) {
    StoreList(L"calc.exe|notepad.exe");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(IsThisProgramExcluded());
    EXPECT_EQ(FakeCount(FakeCall::kGetProgramPath), 1);
    EXPECT_EQ(FakeCount(FakeCall::kFoldCase), 2);

    StoreList(L"calc.exe");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(IsThisProgramExcluded());
    EXPECT_EQ(FakeCount(FakeCall::kGetProgramPath), 2);
    EXPECT_EQ(FakeCount(FakeCall::kFoldCase), 4);

    // The same list again is a new generation all the same.
    StoreList(L"calc.exe");
    EXPECT_FALSE(IsThisProgramExcluded());
    EXPECT_EQ(FakeCount(FakeCall::kGetProgramPath), 3);

    // An empty list needs neither the path nor the folding.
    StoreList(L"");
    EXPECT_FALSE(IsThisProgramExcluded());
    EXPECT_EQ(FakeCount(FakeCall::kGetProgramPath), 3);
    EXPECT_EQ(FakeCount(FakeCall::kFoldCase), 6);
}

// A program at a path of `pathLength` characters, and lists that name it or not with
// `length` characters each (the excluded list and, when `withRules`, rules that name
// other programs), the two changed before every message.
struct ChurnCase {
    const char* what;
    uint32_t length;
    bool withRules;
    uint32_t pathLength;
    bool decidesEveryTime;
};

std::wstring PathOfLength(uint32_t length) {
    const std::wstring folder = L"C:\\", name = L"\\Notepad.exe";
    return folder + std::wstring(length - folder.size() - name.size(), L'd') + name;
}

std::wstring ListOfLength(uint32_t length, bool namesTheProgram) {
    const std::wstring name = namesTheProgram ? L"notepad.exe" : L"calc00x.exe";
    if (length <= name.size()) return name;
    return std::wstring(length - name.size() - 1, L'q') + L"|" + name;
}

std::wstring RulesOfLength(uint32_t length, uint32_t variant) {
    return std::wstring(length - 3, static_cast<wchar_t>(L'a' + variant % 2)) + L">TV";
}

const ChurnCase kChurnCases[] = {
    {"a short list at a short path", 11, false, 40, true},
    {"lists under 1,024 at a path under 260", 1023, true, 259, true},
    {"a short list at the longest path", 11, false, kProgramPathCapacity - 1, true},
    {"the longest lists at the longest path", kExcludedProgramsCapacity, true, kProgramPathCapacity - 1, false},
    {"the longest list at a long path", kExcludedProgramsCapacity, false, 8000, false},
};

// Messages a millisecond apart for three seconds, the lists changed before each. A
// decision's cost is bounded, not the count: cheap ones are all made at once; costly
// ones are spaced by what they cost, and a message in between, which meets lists it has
// not decided, is left alone. Once the writer stops and the time owed has passed, the
// next message decides the lists as they were left.
TEST_F(ProgramDecisionTest, WhatDecidingCostsIsBoundedNotHowOften) {
    constexpr uint32_t kMessages = 3000;
    for (const ChurnCase& c : kChurnCases) {
        SCOPED_TRACE(c.what);
        SetUp();
        FakeSetProgramPath(PathOfLength(c.pathLength));
        const uint32_t steps = (c.length + (c.withRules ? c.length : 0) + 1) * c.pathLength;
        const uint32_t owedMs = steps <= kFreeDecisionSteps
                                    ? 0
                                    : (steps - kFreeDecisionSteps + kDecisionStepsPerMs - 1) / kDecisionStepsPerMs;
        uint32_t decisions = 0;
        for (uint32_t i = 0; i < kMessages; ++i) {
            const bool names = i % 2 == 0;
            StoreExcludedPrograms(g_programLists, ListOfLength(c.length, names).c_str());
            if (c.withRules) StoreProgramRules(g_programLists, RulesOfLength(c.length, i).c_str());
            const int before = FakeCount(FakeCall::kGetProgramPath);
            const bool answer = IsThisProgramExcluded();
            const bool decided = FakeCount(FakeCall::kGetProgramPath) != before;
            if (decided) ++decisions;
            if (c.decidesEveryTime) ASSERT_TRUE(decided) << "message " << i;
            EXPECT_EQ(answer, decided ? names : true) << "message " << i;
            FakeSetTickCount(FakeTickCount() + 1);
        }
        if (c.decidesEveryTime) continue;
        EXPECT_GT(owedMs, 1u);
        EXPECT_LE(decisions, 1 + kMessages / owedMs);
        EXPECT_GE(decisions, kMessages / (owedMs + 1));
        StoreExcludedPrograms(g_programLists, ListOfLength(c.length, false).c_str());
        FakeSetTickCount(FakeTickCount() + owedMs);
        EXPECT_FALSE(IsThisProgramExcluded());
    }
}

// The figures the bound is stated with.
TEST_F(ProgramDecisionTest, TheLongestDecisionOwesUnderThreeSeconds) {
    EXPECT_EQ(kFreeDecisionSteps, 532740u);
    EXPECT_EQ(kMostDecisionSteps, 268460031u);
    EXPECT_EQ(kLongestDecisionDebtMs, 2680u);
}

// The tick count wraps every 49.7 days; the budget must not stall there.
TEST_F(ProgramDecisionTest, TheBudgetOfDecisionsSurvivesTheTickCountsWrap) {
    FakeSetProgramPath(PathOfLength(kProgramPathCapacity - 1));
    FakeSetTickCount(0xFFFFFF00u);
    for (int i = 0; i < 20; ++i) {
        StoreExcludedPrograms(g_programLists, ListOfLength(kExcludedProgramsCapacity, i % 2 == 0).c_str());
        EXPECT_EQ(IsThisProgramExcluded(), i % 2 == 0);
        FakeSetTickCount(FakeTickCount() + kLongestDecisionDebtMs);
    }
    EXPECT_EQ(FakeCount(FakeCall::kGetProgramPath), 20);
}

// However many lists have been stored, a process that has not decided never takes the
// section's count for the one it decided, which its word's zero stands for.
TEST_F(ProgramDecisionTest, AProcessThatHasNotDecidedDecidesWhateverTheCount) {
    const uint32_t counts[] = {1u << kGenerationBits, 2u << kGenerationBits, (1u << kGenerationBits) - 1, 0xFFFFFFFFu,
                               0u};
    for (const uint32_t count : counts) {
        SCOPED_TRACE(count);
        SetUp();
        g_programLists.generation = count - 1;
        StoreExcludedPrograms(g_programLists, L"notepad.exe");
        EXPECT_NE(g_programLists.generation, 0u) << "the count came back to the section never written";
        EXPECT_TRUE(IsThisProgramExcluded());
        StoreExcludedPrograms(g_programLists, L"calc.exe");
        EXPECT_FALSE(IsThisProgramExcluded()) << "the next count was not decided";
    }
}

// The lists and the rules changed fifty times in a second, each change followed by a
// record and a paint: the record is never applied after a change that puts the program
// on the list, and always after one that takes it off, whatever came before.
TEST_F(ProgramDecisionTest, EveryRecordFollowsTheListsStoredBeforeIt) {
    Store(settings, {{&S::boLVFlag, 1}});
    CalledFromTolvani([&] { ZARVOSetHook(&settings); });
    FakeWindow model;
    model.className = "SysListView32";
    model.style = kLvsReport;
    const WindowHandle list = FakeAddWindow(model);
    uint32_t applied = 0;
    for (int32_t i = 0; i < 50; ++i) {
        SCOPED_TRACE(i);
        const bool listed = i % 2 == 0;
        settings.dwLVExStyle = 0x100 + i;
        CalledFromTolvani([&] {
            ZARVOSetExcludedPrograms(listed ? L"calc.exe|notepad.exe" : L"calc.exe");
            ZARVOSetProgramRules(i % 3 == 0 ? L"notepad.exe>LV,TV" : L"notepad.exe>LV");
            ZARVOSetData(&settings);
        });
        CallWndProcRecord paint = {0, 0, kWmPaint, list};
        CallWndProcHookProc(0, 0, reinterpret_cast<intptr_t>(&paint));
        if (!listed) applied = settings.dwLVExStyle;
        EXPECT_EQ(FakeWindowAt(list).extendedStyle, applied) << (listed ? "applied on the list" : "not applied off it");
        FakeSetTickCount(FakeTickCount() + 20);
    }
}

TEST_F(ProgramDecisionTest, EveryProcessStartsOutNotExcludedWithNoCall) {
    EXPECT_FALSE(IsThisProgramExcluded());
    EXPECT_TRUE(FakeCalls().empty());
}

bool g_answerDuringDecision = false;
void AskAgain() { g_answerDuringDecision = IsThisProgramExcluded(); }

// Another thread of the program asking while one decides must not share the
// decision's buffers, nor wait for it: it passes its message on untouched.
TEST_F(ProgramDecisionTest, AQuestionWhileDecidingIsAnsweredExcludedWithoutDecidingAgain) {
    FakeSetProgramPath(kPath, AskAgain);
    StoreList(L"calc.exe");
    g_answerDuringDecision = false;
    EXPECT_FALSE(IsThisProgramExcluded());
    EXPECT_TRUE(g_answerDuringDecision);
    EXPECT_EQ(FakeCount(FakeCall::kGetProgramPath), 1);
    FakeSetProgramPath(kPath);
    EXPECT_FALSE(IsThisProgramExcluded());
    EXPECT_EQ(FakeCount(FakeCall::kGetProgramPath), 1) << "decided for this generation already";
}

// With every feature on, each message a behaviour acts on: in an excluded program
// the hooks only pass it on, and nothing about the window is asked or changed.
TEST_F(ProgramDecisionTest, InAProgramExcludedTheHooksOnlyPassEachCallOn) {
    Store(g_sharedBlock.settings, {{&S::boLVFlag, 1},
                                   {&S::dwLVExStyle, 0x21},
                                   {&S::boPBFlag, 1},
                                   {&S::dwPBExStyle, 1},
                                   {&S::iLVAutoWidth, -1},
                                   {&S::boSingleClk, 1},
                                   {&S::boMenuHotTrack, 1}});
    const WindowHandle listView = AddClickableListView();
    const WindowHandle progress = AddWindow("msctls_progress32", 0, false);
    StoreList(L"*.com|notepad.EXE");
    ASSERT_TRUE(IsThisProgramExcluded());
    const size_t decided = FakeCalls().size();

    const uint32_t messages[] = {kWmPaint, kWmSetFocus, kWmNcMouseMove, kWmLButtonDown, kWmLButtonUp, kWmLButtonDblClk};
    for (uint32_t message : messages) {
        const uintptr_t wParam = message == kWmNcMouseMove ? kHtMenu : 0;
        CallWndProcRecord sent = {0x00050005, wParam, message, listView};
        FakeSetNextHookResult(11);
        EXPECT_EQ(CallWndProcHookProc(0, 1, reinterpret_cast<intptr_t>(&sent)), 11);
        QueueMessageRecord queued = {listView, message, wParam, 0x00050005, 0, {5, 5}};
        FakeSetNextHookResult(12);
        EXPECT_EQ(GetMessageHookProc(0, 1, reinterpret_cast<intptr_t>(&queued)), 12);
    }
    CreateParamsRecord params = {};
    CbtCreateWindowRecord record = {&params, nullptr};
    FakeSetNextHookResult(13);
    EXPECT_EQ(CbtHookProc(kHcbtCreateWnd, reinterpret_cast<uintptr_t>(progress), reinterpret_cast<intptr_t>(&record)),
              13);

    EXPECT_EQ(params.style, 0);
    EXPECT_EQ(FakeWindowAt(listView).extendedStyle, 0u);
    EXPECT_EQ(FakeColumnWidths(listView), (std::vector<int32_t>{0, 0}));
    for (size_t i = decided; i < FakeCalls().size(); ++i)
        EXPECT_EQ(FakeCalls()[i].call, FakeCall::kCallNextHook) << "call " << i;
    EXPECT_EQ(FakeCalls().size() - decided, 13u);

    // Off the list again, the next message is acted on.
    StoreList(L"*.com");
    QueueMessageRecord paint = {listView, kWmPaint, 0, 0, 0, {0, 0}};
    GetMessageHookProc(0, 1, reinterpret_cast<intptr_t>(&paint));
    EXPECT_EQ(FakeWindowAt(listView).extendedStyle, 0x21u);
}

}  // namespace
