// The ProgramRules value's entries, as hand-edited files and hostile values give them,
// and its cut at the capacity.
#include <gtest/gtest.h>

#include <string>

#include "common/program_rules.h"

namespace {

TEST(ProgramRules, AnEntryIsAPatternTheMarkAndKnownNamesElseItIsMalformed) {
    const struct {
        const wchar_t* entry;
        bool valid;
        const wchar_t* pattern;
        uint32_t features;
    } cases[] = {
        {L"notepad.exe>LV,CLICK", true, L"notepad.exe", kFeatureListView | kFeatureSingleClick},
        {L"*>", true, L"*", 0},
        {L" *  > ", true, L"*", 0},
        {L"a.exe>tv, lv ,Click", true, L"a.exe", kFeatureTreeView | kFeatureListView | kFeatureSingleClick},
        {L"C:\\Games\\*>TV,LV,TB,TC,HD,PB,TR,CLICK,MENU,WIDTH", true, L"C:\\Games\\*", kAllFeatures},
        {L"a.exe>LV,LV", true, L"a.exe", kFeatureListView},
        {L"a.exe", false, nullptr, 0},  // no mark
        {L">LV", false, nullptr, 0},    // no pattern
        {L" \t>LV", false, nullptr, 0},
        {L"a.exe>LISTVIEW", false, nullptr, 0},  // an unknown name
        {L"a.exe>LV,", false, nullptr, 0},       // an empty name
        {L"a.exe>,LV", false, nullptr, 0},
        {L"a.exe>LV,,TB", false, nullptr, 0},
        {L"a.exe>LV>TB", false, nullptr, 0},  // the mark once
        {L"a.exe>L", false, nullptr, 0},
        {L"a.exe>LVX", false, nullptr, 0},
        {L"", false, nullptr, 0},
    };
    for (const auto& c : cases) {
        const std::wstring entry = c.entry;
        RuleEntry rule{};
        SCOPED_TRACE(testing::Message() << "entry of " << entry.size()
                                        << " characters: " << std::string(entry.begin(), entry.end()));
        ASSERT_EQ(ParseRuleEntry(entry.data(), entry.size(), rule), c.valid);
        if (!c.valid) continue;
        EXPECT_EQ(std::wstring(rule.pattern, rule.patternLength), c.pattern);
        EXPECT_EQ(rule.features, c.features);
    }
}

TEST(ProgramRules, TheNamesAreTheTenFeaturesEachOneBit) {
    uint32_t all = 0;
    for (const FeatureName& row : kFeatureNames) {
        EXPECT_EQ(row.feature & (row.feature - 1), 0u) << "one bit";
        EXPECT_EQ(all & row.feature, 0u) << "a bit of its own";
        all |= row.feature;
    }
    EXPECT_EQ(all, kAllFeatures);
}

// Rules and paths folded to upper case, as the engines hand them.
TEST(ProgramRules, TheLastMatchingEntryDecidesTheWholeSetNoneMatchingGivesEveryFeature) {
    const uint32_t kLV = kFeatureListView, kClick = kFeatureSingleClick;
    const struct {
        const char* what;
        const wchar_t* rules;
        const wchar_t* path;
        uint32_t features;
        int deciding;
    } cases[] = {
        {"no rules", L"", L"C:\\A\\NOTEPAD.EXE", kAllFeatures, -1},
        {"only in Notepad: Notepad", L"*>|NOTEPAD.EXE>LV,CLICK", L"C:\\WINDOWS\\NOTEPAD.EXE", kLV | kClick, 1},
        {"only in Notepad: another", L"*>|NOTEPAD.EXE>LV,CLICK", L"C:\\WINDOWS\\REGEDIT.EXE", 0, 0},
        {"the order reversed", L"NOTEPAD.EXE>LV,CLICK|*>", L"C:\\WINDOWS\\NOTEPAD.EXE", 0, 1},
        {"no rule matches", L"WINEFILE.EXE>LV", L"C:\\WINDOWS\\NOTEPAD.EXE", kAllFeatures, -1},
        {"a folder pattern", L"C:\\GAMES\\*>LV", L"C:\\GAMES\\X\\A.EXE", kLV, 0},
        {"a folder pattern elsewhere", L"C:\\GAMES\\*>LV", L"D:\\GAMES\\A.EXE", kAllFeatures, -1},
        {"a malformed later entry", L"*>LV|NOTEPAD.EXE>BOGUS", L"C:\\NOTEPAD.EXE", kLV, 0},
        {"a malformed entry counts in the index", L"BAD|NOTEPAD.EXE>CLICK", L"C:\\NOTEPAD.EXE", kClick, 1},
        {"empty entries count too", L"||NOTEPAD.EXE>", L"C:\\NOTEPAD.EXE", 0, 2},
        {"spaces around the pattern", L" NOTEPAD.EXE > LV ", L"C:\\NOTEPAD.EXE", kLV, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring rules = c.rules, path = c.path;
        int deciding = 99;
        EXPECT_EQ(FeaturesForProgram(rules.data(), rules.size(), path.data(), path.size(), &deciding), c.features);
        EXPECT_EQ(deciding, c.deciding);
    }
}

}  // namespace
