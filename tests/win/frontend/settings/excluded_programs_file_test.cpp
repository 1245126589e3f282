// The excluded programs through the real wide profile functions, on scratch files
// in the system's ANSI code page. The suite also runs with a Japanese locale
// (ZARVO_EXPECTED_ACP=932), where the Japanese names fit.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "scratch_folder.h"
#include "settings/excluded_programs_file.h"
#include "settings/excluded_programs_value.h"
#include "settings/settings_file.h"

namespace {

using Entries = std::vector<std::wstring>;

// The literal file texts below and the narrow section name given to LoadSettingsFrom spell this
// same section, so they must change together with it.
const wchar_t kSection[] = L"someone";

// Unset means 1252. Text that is not a number becomes 0, which GetACP never returns, so a mistyped
// variable fails the check below instead of passing as the default.
UINT ExpectedCodePage() {
    const char* asked = std::getenv("ZARVO_EXPECTED_ACP");
    return asked != nullptr ? static_cast<UINT>(std::atoi(asked)) : 1252;
}

// The code page test further down picks its expectations from GetACP itself, so it would pass on
// 1252 even in a run meant for 932. This check is what catches a locale that did not take effect.
TEST(ExcludedProgramsFile, TheHarnessGaveTheCodePageItAskedFor) { EXPECT_EQ(GetACP(), ExpectedCodePage()); }

TEST(ExcludedProgramsFile, ListsRoundTripAndAnEmptyOneLeavesNoKey) {
    // The third list holds one name in two spellings, notepad.exe and NotePad.Exe. Both must come
    // back, in order and with their case kept.
    const Entries cases[] = {
        {},
        {L"notepad.exe"},
        {L"notepad.exe", L"MyTool*.exe", L"C:\\Games\\*", L"ab?.EXE", L"NotePad.Exe"},
        {L"C:\\Program Files\\My Tool\\tool.exe", L"My Tool.exe"},
    };
    for (const Entries& entries : cases) {
        SCOPED_TRACE(testing::PrintToString(JoinExcludedValue(entries)));
        ScratchFolder folder;
        const std::wstring path = folder / L"TOLVANI.INI";
        SaveExcludedProgramsTo(path, kSection, entries);
        EXPECT_EQ(LoadExcludedProgramsFrom(path, kSection).entries, entries);
        const std::string text = ReadTextFile(folder / L"TOLVANI.INI");
        // The load check compares entries only, so the raw text is searched to learn whether the
        // key itself is there.
        EXPECT_EQ(text.find("ExcludedPrograms=") != std::string::npos, !entries.empty()) << text;
    }
}

// The other keys and sections stay as they were; an empty list removes only its key.
TEST(ExcludedProgramsFile, WritingTheKeyKeepsEveryOtherLine) {
    ScratchFolder folder;
    const std::wstring ini = folder / L"TOLVANI.INI";
    // The same key also stands in [other], so a write or a removal in the wrong section would show
    // up in the comparisons.
    const std::string before = "[other]\r\nExcludedPrograms=theirs.exe\r\n[someone]\r\nboLVFlag=1\r\nforeign=x\r\n";
    WriteTextFile(ini, before);
    SaveExcludedProgramsTo(ini, kSection, {L"a.exe", L"b.exe"});
    EXPECT_EQ(ReadTextFile(ini),
              "[other]\r\nExcludedPrograms=theirs.exe\r\n[someone]\r\nboLVFlag=1\r\nforeign=x\r\n"
              "ExcludedPrograms=a.exe|b.exe\r\n");
    SaveExcludedProgramsTo(ini, kSection, {});
    EXPECT_EQ(ReadTextFile(ini), before);
    EXPECT_EQ(LoadExcludedProgramsFrom(ini, L"other").entries, Entries{L"theirs.exe"});
}

// Of a longer value only the whole entries within 4,096 characters are read, and the
// reading says that it left the rest out.
TEST(ExcludedProgramsFile, AHostileValueReadsAsItsWholeEntriesWithin4096Characters) {
    // The flag follows the length, not the entries lost: 100,000 separators hold no entry and
    // still count as cut. 4090 letters plus "|b.exe" make exactly 4096, so nothing is cut. With
    // 4094 letters the limit falls right after "|*", and that piece must be dropped, or a bare
    // wildcard would become an entry.
    const struct {
        const char* name;
        std::string value;
        Entries entries;
        bool cut;
    } cases[] = {
        {"100,000 characters, no separator", std::string(100000, 'x'), {}, true},
        {"only separators", std::string(100000, '|'), {}, true},
        {"entries past the limit", std::string(4090, 'a') + "|b.exe|c.exe", {std::wstring(4090, L'a'), L"b.exe"}, true},
        {"a star crossing the limit", std::string(4094, 'a') + "|*tool.exe|calc.exe", {std::wstring(4094, L'a')}, true},
        {"a separator just past the limit", std::string(4096, 'a') + "|c.exe", {std::wstring(4096, L'a')}, true},
        {"exactly 4096 characters", std::string(4090, 'a') + "|b.exe", {std::wstring(4090, L'a'), L"b.exe"}, false},
        {"blank entries", "  | a.exe ||\t|", {L"a.exe"}, false},
        {"missing", "", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const std::wstring ini = folder / L"TOLVANI.INI";
        // An empty value leaves the key's line out altogether, so that case reads a missing key.
        WriteTextFile(ini, c.value.empty() ? "[someone]\r\nboLVFlag=1\r\n"
                                           : "[someone]\r\nExcludedPrograms=" + c.value + "\r\nboLVFlag=1\r\n");
        const StoredExcludedPrograms stored = LoadExcludedProgramsFrom(ini, kSection);
        EXPECT_EQ(stored.entries, c.entries);
        EXPECT_EQ(stored.cut, c.cut);
        // The record starts at zero, so the 1 can only come from the line behind the long value.
        StyleSettings settings{};
        LoadSettingsFrom(ini, "someone", settings);
        EXPECT_EQ(settings.boLVFlag, 1) << "the key after it is still read";
    }
}

// What the settings file's code page cannot hold as it is would come back as '?' or a
// look-alike, so the editor refuses it.
TEST(ExcludedProgramsFile, ANameFitsWhenTheCodePageHoldsItAsItIs) {
    const UINT codePage = GetACP();
    // The table knows two code pages, and the choice below would treat anything but 1252 as 932.
    ASSERT_TRUE(codePage == 1252 || codePage == 932) << codePage;
    const struct {
        const wchar_t* name;
        bool at1252;
        bool at932;
    } cases[] = {
        {L"notepad.exe", true, true},        {L"My Tool*.exe", true, true},
        {L"メモ帳.exe", false, true},        {L"ｴﾃﾞｨﾀ.exe", false, true},
        {L"café.exe", true, false},          {L"\u0100bc.exe", false, false},  // best-fit "A" in both
        {L"\u4E00\u0100.exe", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
        const bool fits = codePage == 1252 ? c.at1252 : c.at932;
        EXPECT_EQ(FitsSettingsCodePage(c.name), fits);
        // A name that does not fit would not come back unchanged, so only the others go through
        // the file.
        if (!fits) continue;
        ScratchFolder folder;
        const std::wstring path = folder / L"TOLVANI.INI";
        SaveExcludedProgramsTo(path, kSection, {c.name, L"b.exe"});
        EXPECT_EQ(LoadExcludedProgramsFrom(path, kSection).entries, (Entries{c.name, L"b.exe"}));
        // UTF-16 text would begin with a byte order mark or have a zero byte after the bracket.
        EXPECT_EQ(ReadTextFile(folder / L"TOLVANI.INI").substr(0, 2), "[s") << "written in the code page, not UTF-16";
    }
}

}  // namespace
