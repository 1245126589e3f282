#include "settings/excluded_programs_value.h"

#include <gtest/gtest.h>

namespace {

using Entries = std::vector<std::wstring>;

TEST(ExcludedList, TheFileValueSplitsAtTheSeparatorTrimmedWithoutBlankEntries) {
    const struct {
        const wchar_t* value;
        Entries entries;
    } cases[] = {
        {L"", {}},
        {L"notepad.exe", {L"notepad.exe"}},
        {L"notepad.exe|MyTool*.exe|C:\\Games\\*", {L"notepad.exe", L"MyTool*.exe", L"C:\\Games\\*"}},
        {L"  a.exe \t|\tMy Tool.exe  ", {L"a.exe", L"My Tool.exe"}},  // inner spaces stay
        {L"|||", {}},
        {L"| |a.exe||  |", {L"a.exe"}},
        {L"a.exe|A.EXE|a.exe", {L"a.exe", L"A.EXE", L"a.exe"}},  // case and repeats as written
        {L"メモ帳.exe|ｴﾃﾞｨﾀ?.exe", {L"メモ帳.exe", L"ｴﾃﾞｨﾀ?.exe"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.value)));
        EXPECT_EQ(SplitExcludedValue(c.value), c.entries);
    }
}

// An entry that crosses the limit is left out whole: its first characters would be a
// pattern of their own.
TEST(ExcludedList, OnlyTheWholeEntriesInTheFirst4096CharactersOfTheFileValueCount) {
    const std::wstring filler(4094, L'a');
    const struct {
        const char* what;
        std::wstring value;
        Entries entries;
    } cases[] = {
        {"character 4096 ends an entry",
         std::wstring(4090, L'a') + L"|b.exe|c.exe",
         {std::wstring(4090, L'a'), L"b.exe"}},
        {"a star crossing the limit", filler + L"|*tool.exe|calc.exe", {filler}},
        {"one entry of 100,000 characters", std::wstring(100000, L'x'), {}},
        {"separators only", std::wstring(100000, L'|'), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SplitExcludedValue(c.value), c.entries);
    }
}

TEST(ExcludedList, EditorLinesSplitAtAnyLineEndTrimmedUnquotedWithoutBlankLines) {
    const struct {
        const wchar_t* text;
        Entries entries;
    } cases[] = {
        {L"", {}},
        {L"\r\n\r\n", {}},
        {L"a.exe", {L"a.exe"}},
        {L"a.exe\r\nb.exe", {L"a.exe", L"b.exe"}},
        {L"a.exe\nb.exe\rc.exe\r\n", {L"a.exe", L"b.exe", L"c.exe"}},
        {L"\r\n  a.exe  \r\n\t\r\n My Tool.exe\r\n\r\n", {L"a.exe", L"My Tool.exe"}},
        {L"a|b.exe", {L"a|b.exe"}},  // kept for the check to refuse
        {L"\"C:\\Tools\\a.exe\"\r\n\"C:\\b.exe\"", {L"C:\\Tools\\a.exe", L"C:\\b.exe"}},  // copied as paths
        {L"  \" My Tool.exe \"\t", {L"My Tool.exe"}},  // trimmed inside the quotes too
        {L"\"\"\r\n\" \"", {}},
        {L"\"\"a.exe\"\"", {L"\"a.exe\""}},  // one pair only
        {L"\"a.exe\r\na.exe\"\r\nmy\"tool.exe\r\n\"", {L"\"a.exe", L"a.exe\"", L"my\"tool.exe", L"\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        EXPECT_EQ(SplitEditorLines(c.text), c.entries);
    }
}

TEST(ExcludedList, JoiningAndSplittingAreEachOthersInverse) {
    const Entries entries = {L"notepad.exe", L"MyTool*.exe", L"C:\\Games\\*", L"My Tool.exe"};
    EXPECT_EQ(JoinExcludedValue(entries), L"notepad.exe|MyTool*.exe|C:\\Games\\*|My Tool.exe");
    EXPECT_EQ(JoinEditorLines(entries), L"notepad.exe\r\nMyTool*.exe\r\nC:\\Games\\*\r\nMy Tool.exe");
    EXPECT_EQ(SplitExcludedValue(JoinExcludedValue(entries)), entries);
    EXPECT_EQ(SplitEditorLines(JoinEditorLines(entries)), entries);
    EXPECT_EQ(JoinExcludedValue({}), L"");
    EXPECT_EQ(JoinEditorLines({}), L"");
}

TEST(ExcludedList, AnAddedEntryGoesOnALineOfItsOwn) {
    EXPECT_EQ(EditorTextWithEntry(L"", L"b.exe"), L"b.exe");
    EXPECT_EQ(EditorTextWithEntry(L"a.exe", L"b.exe"), L"a.exe\r\nb.exe");
    EXPECT_EQ(EditorTextWithEntry(L"a.exe\r\n", L"b.exe"), L"a.exe\r\nb.exe");
    EXPECT_EQ(EditorTextWithEntry(L"a.exe\n", L"b.exe"), L"a.exe\nb.exe");
}

TEST(ExcludedList, TheCheckRefusesASeparatorOrAQuoteFirstThenALengthOver4096) {
    const std::wstring half(2047, L'a');
    const struct {
        const char* name;
        Entries entries;
        ExcludedListFault fault;
        size_t entry;
        size_t length;
    } cases[] = {
        {"none", {}, ExcludedListFault::None, 0, 0},
        {"one", {L"a.exe"}, ExcludedListFault::None, 0, 5},
        {"two joined", {L"a.exe", L"b.exe"}, ExcludedListFault::None, 0, 11},
        {"exactly 4096", {half, std::wstring(2048, L'b')}, ExcludedListFault::None, 0, 4096},
        {"4097", {half, std::wstring(2049, L'b')}, ExcludedListFault::TooLong, 0, 4097},
        {"one entry of 5000", {std::wstring(5000, L'c')}, ExcludedListFault::TooLong, 0, 5000},
        {"a separator", {L"a.exe", L"b|c.exe"}, ExcludedListFault::Separator, 1, 0},
        {"only a separator", {L"|"}, ExcludedListFault::Separator, 0, 0},
        {"a separator in a long list", {std::wstring(5000, L'c'), L"|"}, ExcludedListFault::Separator, 1, 0},
        {"a quote", {L"a.exe", L"my\"tool.exe"}, ExcludedListFault::Quote, 1, 0},
        {"an opening quote alone", {L"\"a.exe"}, ExcludedListFault::Quote, 0, 0},
        {"a quote before a separator", {L"a\".exe", L"b|c.exe"}, ExcludedListFault::Quote, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ExcludedListCheck check = CheckExcludedEntries(c.entries);
        EXPECT_EQ(check.fault, c.fault);
        EXPECT_EQ(check.entry, c.entry);
        EXPECT_EQ(check.length, c.length);
    }
}

// The editor selects a refused entry's line: blank lines, and lines of blanks or of
// an empty pair of quotes, are lines without an entry.
TEST(ExcludedList, AnEntrysLineCountsTheBlankLinesBeforeIt) {
    const std::wstring text = L"\r\na.exe\n  \r\n\"\"\rb.exe\r\n\r\n c.exe ";
    const struct {
        std::size_t entry;
        std::size_t line;
    } cases[] = {{0, 1}, {1, 4}, {2, 6}, {3, 7}};
    ASSERT_EQ(SplitEditorLines(text).size(), 3u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(EditorLineOfEntry(text, c.entry), c.line);
    }
}

}  // namespace
