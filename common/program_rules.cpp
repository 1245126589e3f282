#include "common/program_rules.h"

#include "common/ascii_case.h"
#include "common/program_match.h"

const FeatureName kFeatureNames[kFeatureCount] = {
    {L"TV", kFeatureTreeView},     {L"LV", kFeatureListView},       {L"TB", kFeatureToolBar},
    {L"TC", kFeatureTab},          {L"HD", kFeatureHeader},         {L"PB", kFeatureProgressBar},
    {L"TR", kFeatureTrackBar},     {L"CLICK", kFeatureSingleClick}, {L"MENU", kFeatureMenu},
    {L"WIDTH", kFeatureAutoWidth},
};

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

void Trim(const wchar_t*& text, size_t& length) {
    while (length > 0 && IsBlank(*text)) {
        ++text;
        --length;
    }
    while (length > 0 && IsBlank(text[length - 1])) --length;
}

// The feature a name stands for, or 0 for none.
uint32_t FeatureNamed(const wchar_t* name, size_t length) {
    for (const FeatureName& row : kFeatureNames) {
        size_t i = 0;
        while (i < length && row.name[i] != 0 && AsciiUpper(name[i]) == row.name[i]) ++i;
        if (i == length && row.name[i] == 0) return row.feature;
    }
    return 0;
}

}  // namespace

bool ParseRuleEntry(const wchar_t* entry, size_t length, RuleEntry& rule) {
    size_t mark = 0;
    while (mark < length && entry[mark] != kRuleFeaturesMark) ++mark;
    if (mark == length) return false;
    const wchar_t* pattern = entry;
    size_t patternLength = mark;
    Trim(pattern, patternLength);
    if (patternLength == 0) return false;

    const wchar_t* names = entry + mark + 1;
    size_t namesLength = length - mark - 1;
    Trim(names, namesLength);
    uint32_t features = 0;
    size_t start = 0;
    while (namesLength > 0 && start <= namesLength) {
        size_t end = start;
        while (end < namesLength && names[end] != L',') ++end;
        const wchar_t* name = names + start;
        size_t nameLength = end - start;
        Trim(name, nameLength);
        const uint32_t feature = FeatureNamed(name, nameLength);
        if (feature == 0) return false;
        features |= feature;
        start = end + 1;
    }
    rule = RuleEntry{pattern, patternLength, features};
    return true;
}

uint32_t FeaturesForProgram(const wchar_t* rules, size_t length, const wchar_t* path, size_t pathLength,
                            int* decidingEntry) {
    uint32_t features = kAllFeatures;
    int decided = -1;
    int index = 0;
    for (size_t entry = 0; entry <= length; ++index) {
        size_t end = entry;
        while (end < length && rules[end] != kRuleSeparator) ++end;
        RuleEntry rule{};
        if (ParseRuleEntry(rules + entry, end - entry, rule) &&
            PatternMatchesProgram(rule.pattern, rule.patternLength, path, pathLength)) {
            features = rule.features;
            decided = index;
        }
        entry = end + 1;
    }
    if (decidingEntry != nullptr) *decidingEntry = decided;
    return features;
}
