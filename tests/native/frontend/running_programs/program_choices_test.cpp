#include "running_programs/program_choices.h"
#include "ground/language_choice.h"

#include <gtest/gtest.h>

namespace {

// "title\tfile" for each program, in order.
std::vector<std::wstring> Items(const std::vector<RunningProgram>& programs) {
    std::vector<std::wstring> items;
    for (const RunningProgram& program : programs) items.push_back(program.title + L"\t" + program.exeFile);
    return items;
}

TEST(ProgramChoices, OneItemPerProgramFileNamedByItsFirstTitledWindowSortedByTitle) {
    UseLanguage(kJapanese);
    const struct {
        const char* what;
        std::vector<RunningProgram> windows;  // from the top of the desktop
        std::vector<std::wstring> items;
    } cases[] = {
        {"no windows", {}, {}},
        {"one program's windows, its file in another case",
         {{L"b.txt - メモ帳", L"notepad.exe"}, {L"a.txt - メモ帳", L"NOTEPAD.EXE"}, {L"検索", L"Notepad.exe"}},
         {L"b.txt - メモ帳\tnotepad.exe"}},
        {"an untitled window first",
         {{L"", L"x.exe"}, {L"second", L"x.exe"}, {L"third", L"x.exe"}},
         {L"second\tx.exe"}},
        {"untitled windows only", {{L"", L"x.exe"}, {L"", L"x.exe"}}, {}},
        {"sorted by title, case aside, ties in desktop order",
         {{L"電卓", L"calc.exe"},
          {L"Zeta", L"z.exe"},
          {L"beta", L"b.exe"},
          {L"alpha", L"a1.exe"},
          {L"Alpha", L"a2.exe"}},
         {L"alpha\ta1.exe", L"Alpha\ta2.exe", L"beta\tb.exe", L"Zeta\tz.exe", L"電卓\tcalc.exe"}},
        {"two programs, their windows interleaved",
         {{L"2", L"b.exe"}, {L"1", L"a.exe"}, {L"3", L"b.exe"}, {L"0", L"a.exe"}},
         {L"1\ta.exe", L"2\tb.exe"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Items(ProgramChoices(c.windows)), c.items);
    }
}

}  // namespace
