// The rules as the editor holds, shows and checks them.
#include "settings/program_rules_value.h"

#include <gtest/gtest.h>

#include "common/program_rules.h"
#include "ground/language_choice.h"
#include "program_rules/rule_texts.h"
#include "settings/program_check.h"

namespace {

TEST(RulesValue, EntriesInOrderTrimmedWithoutBlankOnesAndJoinedBack) {
    UseLanguage(kJapanese);
    const struct {
        const wchar_t* value;
        std::vector<std::wstring> entries;
        const wchar_t* joined;
    } cases[] = {
        {L"", {}, L""},
        {L"*>|notepad.exe>LV,CLICK", {L"*>", L"notepad.exe>LV,CLICK"}, L"*>|notepad.exe>LV,CLICK"},
        {L" a.exe>TV ||\t|b.exe>lv , click|", {L"a.exe>TV", L"b.exe>lv , click"}, L"a.exe>TV|b.exe>lv , click"},
        {L"broken|c.exe>", {L"broken", L"c.exe>"}, L"broken|c.exe>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.value)));
        const std::vector<std::wstring> entries = SplitRulesValue(c.value);
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(JoinRulesValue(entries), c.joined);
    }
}

TEST(RuleEntryText, NamesInTheValuesOrderAndReadBackAsWritten) {
    UseLanguage(kJapanese);
    const struct {
        const wchar_t* pattern;
        uint32_t features;
        const wchar_t* entry;
    } cases[] = {
        {L"notepad.exe", kFeatureSingleClick | kFeatureListView, L"notepad.exe>LV,CLICK"},
        {L"*", 0, L"*>"},
        {L"C:\\Tools\\*", kAllFeatures, L"C:\\Tools\\*>TV,LV,TB,TC,HD,PB,TR,CLICK,MENU,WIDTH"},
        {L"a b.exe", kFeatureAutoWidth | kFeatureTreeView, L"a b.exe>TV,WIDTH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.entry)));
        const std::wstring entry = RuleEntryText(c.pattern, c.features);
        EXPECT_EQ(entry, c.entry);
        RuleEntry rule{};
        ASSERT_TRUE(ParseRuleEntry(entry.data(), entry.size(), rule));
        EXPECT_EQ(std::wstring(rule.pattern, rule.patternLength), c.pattern);
        EXPECT_EQ(rule.features, c.features);
        const RuleToEdit back = RuleToEditFrom(entry);
        EXPECT_EQ(back.pattern, c.pattern);
        EXPECT_EQ(back.features, c.features);
    }
}

TEST(RuleToEdit, AMalformedEntryStartsFromItsTextBeforeTheMarkWithNoFeatures) {
    UseLanguage(kJapanese);
    const struct {
        const wchar_t* entry;
        const wchar_t* pattern;
    } cases[] = {
        {L"notepad.exe>LV,FOO", L"notepad.exe"},
        {L" notepad.exe ", L"notepad.exe"},
        {L">LV", L""},
        {L"a.exe>LV>TV", L"a.exe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.entry)));
        const RuleToEdit rule = RuleToEditFrom(c.entry);
        EXPECT_EQ(rule.pattern, c.pattern);
        EXPECT_EQ(rule.features, 0u);
    }
}

TEST(RulePattern, OnePairOfQuotesGoesAndWhatCannotBeInARuleIsFound) {
    UseLanguage(kJapanese);
    const struct {
        const wchar_t* typed;
        const wchar_t* cleaned;
        PatternFault fault;
    } cases[] = {
        {L"  notepad.exe\t", L"notepad.exe", PatternFault::None},
        {L"\"C:\\Program Files\\a.exe\"", L"C:\\Program Files\\a.exe", PatternFault::None},
        {L"\" b.exe \"", L"b.exe", PatternFault::None},
        {L"", L"", PatternFault::Empty},
        {L"  ", L"", PatternFault::Empty},
        {L"\"\"", L"", PatternFault::Empty},
        {L"a.exe|b.exe", L"a.exe|b.exe", PatternFault::Separator},
        {L"a.exe>LV", L"a.exe>LV", PatternFault::FeaturesMark},
        {L"\"a\"b.exe\"", L"a\"b.exe", PatternFault::Quote},
        {L"\"a.exe", L"\"a.exe", PatternFault::Quote},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.typed)));
        const std::wstring cleaned = CleanedPattern(c.typed);
        EXPECT_EQ(cleaned, c.cleaned);
        EXPECT_EQ(CheckPattern(cleaned), c.fault);
    }
}

TEST(RuleRowText, PatternTabFeaturesOrTheRawTextMarkedInvalid) {
    UseLanguage(kJapanese);
    const struct {
        const wchar_t* entry;
        const wchar_t* row;
    } cases[] = {
        {L"notepad.exe>LV,CLICK", L"notepad.exe\tリストビュー、シングルクリック"},
        {L"notepad.exe > click , lv", L"notepad.exe\tリストビュー、シングルクリック"},
        {L"*>", L"*\tなし"},
        {L"winefile.exe>TV,LV,TB,TC,HD,PB,TR,MENU,WIDTH",
         L"winefile."
         L"exe\tツリービュー、リストビュー、ツールバー、タブ、ヘッダ、プログレスバー、トラックバー、メニュー、列幅自動"
         L"調整"},
        {L"notepad.exe", L"notepad.exe\t(無効)"},
        {L"a.exe>LV,FOO", L"a.exe>LV,FOO\t(無効)"},
        {L">LV", L">LV\t(無効)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.entry)));
        EXPECT_EQ(RuleRowText(c.entry), c.row);
    }
}

// Folded already, as the editor hands them over.
TEST(ProgramCheck, TheExcludedListFirstThenTheLastMatchingRuleByItsNumber) {
    UseLanguage(kJapanese);
    const struct {
        const char* name;
        const wchar_t* rules;
        const wchar_t* excluded;
        const wchar_t* path;
        const wchar_t* line;
    } cases[] = {
        {"no rules", L"", L"", L"c:\\windows\\notepad.exe", L"notepad.exe: 規則なし (すべての機能)"},
        {"none matches", L"calc.exe>lv", L"", L"c:\\windows\\notepad.exe", L"notepad.exe: 規則なし (すべての機能)"},
        {"the last match", L"*>|notepad.exe>lv,click", L"", L"c:\\windows\\notepad.exe",
         L"notepad.exe: 規則 2 (リストビュー、シングルクリック)"},
        {"a later one elsewhere", L"*>tv|calc.exe>lv", L"", L"c:\\windows\\notepad.exe",
         L"notepad.exe: 規則 1 (ツリービュー)"},
        {"a malformed one counts", L"broken|notepad.exe>", L"", L"c:\\windows\\notepad.exe",
         L"notepad.exe: 規則 2 (なし)"},
        {"blank ones do not count, as in the editor's list", L"a.exe>tv| |\t||notepad.exe>", L"",
         L"c:\\windows\\notepad.exe", L"notepad.exe: 規則 2 (なし)"},
        {"by folder", L"c:\\windows\\*>menu", L"", L"c:\\windows\\notepad.exe", L"notepad.exe: 規則 1 (メニュー)"},
        {"a folder without one", L"c:\\windows\\*>menu", L"", L"notepad.exe", L"notepad.exe: 規則なし (すべての機能)"},
        {"excluded whatever the rules", L"notepad.exe>lv", L"calc.exe|note*", L"c:\\windows\\notepad.exe",
         L"notepad.exe: 除外"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckLineText(L"notepad.exe", CheckProgram(c.rules, c.excluded, c.path)), c.line);
    }
}

}  // namespace
