// The decision about this process's program: the list as the shared section holds
// it, read bounded; the program's path; both folded; once per generation.
#include <string>
#include <vector>

#include "engine_test.h"
#include "hook_procedures.h"
#include "hook_records.h"
#include "window_messages.h"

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
        StoreExcludedPrograms(g_excludedPrograms, list.c_str());
    }

    // The section as a process other than TOLVANI's might leave it.
    static void WriteSection(uint32_t length, const std::wstring& characters) {
        for (size_t i = 0; i < characters.size() && i < kExcludedProgramsCapacity; ++i)
            g_excludedPrograms.characters[i] = characters[i];
        g_excludedPrograms.length = length;
        ++g_excludedPrograms.generation;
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
    StoreExcludedPrograms(g_excludedPrograms, exact.data());
    EXPECT_EQ(g_excludedPrograms.length, static_cast<uint32_t>(kExcludedProgramsCapacity));
    EXPECT_EQ(g_excludedPrograms.generation, 1u);

    StoreList(std::wstring(kExcludedProgramsCapacity - 1, L'b') + L"|notepad.exe");
    EXPECT_EQ(g_excludedPrograms.length, static_cast<uint32_t>(kExcludedProgramsCapacity - 1));
    EXPECT_EQ(g_excludedPrograms.characters[kExcludedProgramsCapacity - 2], L'b');
    EXPECT_EQ(g_excludedPrograms.generation, 2u);

    StoreExcludedPrograms(g_excludedPrograms, nullptr);
    EXPECT_EQ(g_excludedPrograms.length, 0u);
    EXPECT_EQ(g_excludedPrograms.generation, 3u);
    StoreList(L"notepad.exe");
    EXPECT_EQ(g_excludedPrograms.length, 11u);
    EXPECT_EQ(std::wstring(g_excludedPrograms.characters, 11), L"notepad.exe");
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
        EXPECT_EQ(g_excludedPrograms.length, c.stored);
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

// A writer that changes the list before every message, for two seconds of messages
// a millisecond apart: decisions at once up to the burst, then at most one per spacing,
// each message in between answered as decided last; once the writer stops, the next
// message decides for the list as it was left.
TEST_F(ProgramDecisionTest, AWriterThatKeepsChangingTheListGetsBoundedDecisions) {
    constexpr uint32_t kMessages = 2000;
    StoreList(L"notepad.exe");
    EXPECT_TRUE(IsThisProgramExcluded());
    PassDecisionInterval();
    const int before = FakeCount(FakeCall::kGetProgramPath);
    std::vector<uint32_t> decidedAt;
    bool lastDecided = true;
    for (uint32_t i = 0; i < kMessages; ++i) {
        StoreExcludedPrograms(g_excludedPrograms, i % 2 == 0 ? L"calc.exe" : L"notepad.exe");
        const int decisions = FakeCount(FakeCall::kGetProgramPath);
        const bool answer = IsThisProgramExcluded();
        if (FakeCount(FakeCall::kGetProgramPath) != decisions) {
            lastDecided = answer;
            decidedAt.push_back(i);
        }
        EXPECT_EQ(answer, lastDecided) << "message " << i << ": not the answer last decided";
        FakeSetTickCount(FakeTickCount() + 1);
    }
    EXPECT_EQ(FakeCount(FakeCall::kGetProgramPath) - before, static_cast<int>(decidedAt.size()));
    ASSERT_GE(decidedAt.size(), kDecisionBurst);
    for (uint32_t i = 0; i < kDecisionBurst; ++i) EXPECT_EQ(decidedAt[i], i) << "the burst is decided at once";
    EXPECT_LE(decidedAt.size(), kDecisionBurst + kMessages / kDecisionSpacingMs);
    EXPECT_GE(decidedAt.size(), kDecisionBurst + kMessages / kDecisionSpacingMs - 1);

    StoreExcludedPrograms(g_excludedPrograms, L"calc.exe");
    FakeSetTickCount(FakeTickCount() + kDecisionSpacingMs);
    EXPECT_FALSE(IsThisProgramExcluded());
}

// The tick count wraps every 49.7 days; the budget must not stall there.
TEST_F(ProgramDecisionTest, TheBudgetOfDecisionsSurvivesTheTickCountsWrap) {
    FakeSetTickCount(0xFFFFFF00u);
    for (int i = 0; i < 20; ++i) {
        StoreExcludedPrograms(g_excludedPrograms, i % 2 == 0 ? L"notepad.exe" : L"calc.exe");
        IsThisProgramExcluded();
        FakeSetTickCount(FakeTickCount() + kDecisionSpacingMs);
    }
    EXPECT_EQ(FakeCount(FakeCall::kGetProgramPath), 20);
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
    Store(g_sharedBlock.settings,
          {{&S::boLVFlag, 1}, {&S::dwLVExStyle, 0x21}, {&S::boPBFlag, 1}, {&S::dwPBExStyle, 1},
           {&S::iLVAutoWidth, -1}, {&S::boSingleClk, 1}, {&S::boMenuHotTrack, 1}});
    FakeWindow model;
    model.className = "SysListView32";
    model.style = kLvsReport;
    model.columns = 2;
    model.hitResult = 0;
    model.hitFlags = kLvhtOnIconOrLabel;
    const WindowHandle listView = FakeAddWindow(model);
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
