// The matcher alone, on lists and paths already folded to lower case.
#include "common/program_match.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool Listed(const std::wstring& list, const std::wstring& path) {
    return IsExcludedProgram(list.data(), list.size(), path.data(), path.size());
}

const wchar_t kPath[] = L"c:\\program files\\my tools\\notepad.exe";

struct ListCase {
    const char* what;
    const wchar_t* list;
    const wchar_t* path;
    bool listed;
};

const ListCase kCases[] = {
    {"empty list", L"", kPath, false},
    {"only empty entries", L"||", kPath, false},
    {"one entry, the name", L"notepad.exe", kPath, true},
    {"one entry, another name", L"calc.exe", kPath, false},
    {"the name without its extension", L"notepad", kPath, false},
    {"a name that only ends like it", L"pad.exe", kPath, false},
    {"many, the name last", L"calc.exe|mspaint.exe|notepad.exe", kPath, true},
    {"many, the name first", L"notepad.exe|calc.exe", kPath, true},
    {"many, none the name", L"calc.exe|mspaint.exe|wordpad.exe", kPath, false},
    {"empty entries around the name", L"||notepad.exe||", kPath, true},
    {"star at the end", L"note*", kPath, true},
    {"star in the middle", L"note*.exe", kPath, true},
    {"star matching nothing", L"notepad*.exe", kPath, true},
    {"stars only", L"***", kPath, true},
    {"star then letters that are not there", L"*.com", kPath, false},
    {"two stars", L"*pad*", kPath, true},
    {"question marks", L"n?tep?d.ex?", kPath, true},
    {"a question mark is one character, not none", L"notepad.exe?", kPath, false},
    {"a question mark is one character, not two", L"note?.exe", kPath, false},
    {"star backtracking past a false start", L"*e.exe", L"c:\\x\\e.e.exe", true},
    {"a name entry never sees the folders", L"my tools*", kPath, false},
    {"whole path", L"c:\\program files\\my tools\\notepad.exe", kPath, true},
    {"whole path of another folder", L"c:\\windows\\notepad.exe", kPath, false},
    {"folder and star", L"c:\\program files\\*", kPath, true},
    {"star spans folders", L"c:\\*\\notepad.exe", kPath, true},
    {"star spans every folder", L"*\\notepad.exe", kPath, true},
    {"another folder and star", L"c:\\games\\*", kPath, false},
    {"a folder entry needs the whole path", L"\\notepad.exe", kPath, false},
    {"question mark for a space", L"c:\\program?files\\*", kPath, true},
    {"question mark never a backslash", L"c:\\program files?my tools\\notepad.exe", kPath, false},
    {"slashes for backslashes", L"c:/program files/my tools/notepad.exe", kPath, true},
    {"slashes and backslashes mixed", L"c:\\program files/my tools\\notepad.exe", kPath, true},
    {"folder with slashes and star", L"c:/program files/*", kPath, true},
    {"another folder with slashes", L"c:/games/*", kPath, false},
    {"star spans folders before a slash", L"*/notepad.exe", kPath, true},
    {"question mark never a slash", L"c:/program files?my tools/notepad.exe", kPath, false},
    {"a slash is no letter", L"c:/program/files/*", kPath, false},
    {"name with spaces", L"my tool.exe", L"c:\\tools\\my tool.exe", true},
    {"name with spaces, spaces missing", L"mytool.exe", L"c:\\tools\\my tool.exe", false},
    {"japanese name", L"メモ帳.exe", L"c:\\ツール\\メモ帳.exe", true},
    {"japanese folder and star", L"c:\\ツール\\*", L"c:\\ツール\\メモ帳.exe", true},
    {"another japanese name", L"メモ.exe", L"c:\\ツール\\メモ帳.exe", false},
    {"entry longer than the name", L"notepad.exe.exe", kPath, false},
    {"entry longer than the path", L"c:\\program files\\my tools\\notepad.exe\\x", kPath, false},
    {"a path that is only a name", L"notepad.exe", L"notepad.exe", true},
    {"an empty path", L"*", L"", true},
    {"an empty path and a letter", L"a", L"", false},
};

TEST(ProgramList, EachEntryIsMatchedAgainstTheNameOrTheWholePath) {
    for (const ListCase& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Listed(c.list, c.path), c.listed);
    }
}

// What any process could leave in the shared list. The patterns with many stars
// would take exponential time with a backtracking matcher; here each returns at once.
TEST(ProgramList, HostileListsEndAndMatchOnlyWhatTheySay) {
    const std::wstring manyStars = [] {
        std::wstring pattern;
        for (int i = 0; i < 2000; ++i) pattern += L"*a";
        return pattern + L"b";
    }();
    const std::wstring manyA(1000, L'a');
    struct Case {
        const char* what;
        std::wstring list;
        std::wstring path;
        bool listed;
    };
    const Case cases[] = {
        {"100,000 characters, no separator", std::wstring(100000, L'x'), kPath, false},
        {"100,000 characters ending in the name", std::wstring(100000, L'x') + L"|notepad.exe", kPath, true},
        {"100,000 separators", std::wstring(100000, L'|'), kPath, false},
        {"a 4,096-character entry of letters", std::wstring(4096, L'n'), kPath, false},
        {"a 4,096-character entry of stars", std::wstring(4096, L'*'), kPath, true},
        {"a 4,096-character entry of question marks", std::wstring(4096, L'?'), kPath, false},
        {"stars and letters, a letter missing", manyStars, L"c:\\" + manyA + L".exe", false},
        {"stars and letters against many letters", L"*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b", manyA, false},
        {"stars and letters that match", L"*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a", manyA, true},
        {"characters no file name holds", std::wstring(L"\xFFFF\xD800\x0001|\x0002"), kPath, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Listed(c.list, c.path), c.listed);
    }
}

TEST(ProgramList, MatchingReadsNoFurtherThanTheLengthsGiven) {
    const wchar_t list[] = L"notepad.exe|calc.exe";
    const wchar_t path[] = L"c:\\notepad.exe";
    EXPECT_FALSE(IsExcludedProgram(list, 7, path, 14)) << "the list cut to \"notepad\"";
    EXPECT_FALSE(IsExcludedProgram(list, 11, path, 13)) << "the path cut to \"c:\\notepad.ex\"";
    EXPECT_TRUE(IsExcludedProgram(list, 11, path, 14));
    EXPECT_FALSE(MatchesPattern(L"abc", 2, L"abc", 3));
    EXPECT_TRUE(MatchesPattern(L"abc", 2, L"abc", 2));
}

}  // namespace
