// A save skips only the keys whose first line already reads exactly as it would write.
#include "settings/unchanged_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const SettingsKey& LvExStyle() { return kSettingsKeys[8]; }  // dwLVExStyle

// Lines joined with the zero each ends with, as the profile functions hand a section.
std::wstring Section(std::initializer_list<const wchar_t*> lines) {
    std::wstring section;
    for (const wchar_t* line : lines) section.append(line).push_back(L'\0');
    return section;
}

TEST(UnchangedKeys, OnlyTheFirstLineOfTheKeyWithTheSameTextCountsAsHeld) {
    StyleSettings settings{};
    settings.dwLVExStyle = 33;
    const struct {
        const char* what;
        std::wstring section;
        bool held;
    } cases[] = {
        {"the same text", Section({L"boTVFlag=1", L"dwLVExStyle=33"}), true},
        {"another case, blanks round", Section({L" DWLVEXSTYLE =  33 "}), true},
        {"another value", Section({L"dwLVExStyle=34"}), false},
        {"the same number written otherwise", Section({L"dwLVExStyle=0x21"}), false},
        {"quoted", Section({L"dwLVExStyle=\"33\""}), false},
        {"the first of two lines decides", Section({L"dwLVExStyle=1", L"dwLVExStyle=33"}), false},
        {"a longer name", Section({L"dwLVExStyle2=33"}), false},
        {"a shorter name", Section({L"dwLVExStyl=33"}), false},
        {"no equals sign", Section({L"dwLVExStyle"}), false},
        {"missing", Section({L"ExcludedPrograms=a.exe|b.exe"}), false},
        {"empty section", std::wstring(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SectionHolds(c.section.data(), c.section.size(), LvExStyle(), settings), c.held) << c.what;
}

TEST(UnchangedKeys, TheValueIsWrittenAsASignedDecimal) {
    StyleSettings settings{};
    settings.dwLVExStyle = -3;
    EXPECT_EQ(KeyValueText(LvExStyle(), settings), L"-3");
    const std::wstring section = Section({L"dwLVExStyle=-3"});
    EXPECT_TRUE(SectionHolds(section.data(), section.size(), LvExStyle(), settings));
}

}  // namespace
