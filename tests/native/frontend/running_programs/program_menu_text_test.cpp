#include <gtest/gtest.h>

#include "ground/language_choice.h"
#include "running_programs/program_menu_text.h"

namespace {

TEST(ProgramMenuText, TheProgramFileThenADashThenTheTitleWithAmpersandsShownAsThemselves) {
    UseLanguage(kJapanese);
    const struct {
        const wchar_t* title;
        const wchar_t* exe;
        std::wstring text;
    } cases[] = {
        {L"無題 - メモ帳", L"notepad.exe", L"notepad.exe — 無題 - メモ帳"},
        {L"Wine File - [Z:\\]", L"winefile.exe", L"winefile.exe — Wine File - [Z:\\]"},
        {L"Tom & Jerry", L"A&B.exe", L"A&&B.exe — Tom && Jerry"},
        {L"a\tb", L"c.exe", L"c.exe — a b"},
        {L"", L"c.exe", L"c.exe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.title)));
        EXPECT_EQ(ProgramMenuText(c.title, c.exe), c.text);
    }
    const std::wstring longTitle(kMenuTitleMaxLength + 1, L'x');
    EXPECT_EQ(ProgramMenuText(longTitle, L"c.exe"), L"c.exe — " + std::wstring(kMenuTitleMaxLength, L'x') + L"...");
    const std::wstring fitting(kMenuTitleMaxLength, L'y');
    EXPECT_EQ(ProgramMenuText(fitting, L"c.exe"), L"c.exe — " + fitting);
    for (const auto& c : cases) {
        EXPECT_EQ(ProgramMenuText(c.title, c.exe).find(L'\t'), std::wstring::npos) << "no column of its own";
    }
}

}  // namespace
