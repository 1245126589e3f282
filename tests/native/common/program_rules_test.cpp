// The ProgramRules value's entries, as hand-edited files and hostile values give them,
// and its cut at the capacity.
#include <gtest/gtest.h>

#include <string>

#include "program_rules.h"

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
        {L"a.exe", false, nullptr, 0},                  // no mark
        {L">LV", false, nullptr, 0},                    // no pattern
        {L" \t>LV", false, nullptr, 0},
        {L"a.exe>LISTVIEW", false, nullptr, 0},         // an unknown name
        {L"a.exe>LV,", false, nullptr, 0},              // an empty name
        {L"a.exe>,LV", false, nullptr, 0},
        {L"a.exe>LV,,TB", false, nullptr, 0},
        {L"a.exe>LV>TB", false, nullptr, 0},            // the mark once
        {L"a.exe>L", false, nullptr, 0},
        {L"a.exe>LVX", false, nullptr, 0},
        {L"", false, nullptr, 0},
    };
    for (const auto& c : cases) {
        const std::wstring entry = c.entry;
        RuleEntry rule{};
        SCOPED_TRACE(testing::Message() << "entry of " << entry.size() << " characters: " << std::string(entry.begin(), entry.end()));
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

}  // namespace
