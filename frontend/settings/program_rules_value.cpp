#include "settings/program_rules_value.h"

#include "common/program_rules.h"

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

std::wstring Trimmed(const std::wstring& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

constexpr wchar_t kQuote = L'"';

}  // namespace

std::vector<std::wstring> SplitRulesValue(const std::wstring& value) {
    std::vector<std::wstring> entries;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= value.size(); ++i) {
        if (i < value.size() && value[i] != kRuleSeparator) continue;
        std::wstring entry = Trimmed(value.substr(start, i - start));
        if (!entry.empty()) entries.push_back(std::move(entry));
        start = i + 1;
    }
    return entries;
}

std::wstring JoinRulesValue(const std::vector<std::wstring>& entries) {
    std::wstring value;
    for (const std::wstring& entry : entries) {
        if (!value.empty()) value += kRuleSeparator;
        value += entry;
    }
    return value;
}

std::wstring RuleEntryText(const std::wstring& pattern, uint32_t features) {
    std::wstring entry = pattern + kRuleFeaturesMark;
    const std::size_t namesStart = entry.size();
    for (const FeatureName& name : kFeatureNames) {
        if ((features & name.feature) == 0) continue;
        if (entry.size() > namesStart) entry += L',';
        entry += name.name;
    }
    return entry;
}

RuleToEdit RuleToEditFrom(const std::wstring& entry) {
    RuleEntry rule{};
    if (ParseRuleEntry(entry.data(), entry.size(), rule))
        return RuleToEdit{std::wstring(rule.pattern, rule.patternLength), rule.features};
    return RuleToEdit{Trimmed(entry.substr(0, entry.find(kRuleFeaturesMark))), 0};
}

std::wstring CleanedPattern(const std::wstring& typed) {
    const std::wstring pattern = Trimmed(typed);
    const bool quoted = pattern.size() >= 2 && pattern.front() == kQuote && pattern.back() == kQuote;
    return quoted ? Trimmed(pattern.substr(1, pattern.size() - 2)) : pattern;
}

PatternFault CheckPattern(const std::wstring& pattern) {
    if (pattern.empty()) return PatternFault::Empty;
    if (pattern.find(kRuleSeparator) != std::wstring::npos) return PatternFault::Separator;
    if (pattern.find(kRuleFeaturesMark) != std::wstring::npos) return PatternFault::FeaturesMark;
    if (pattern.find(kQuote) != std::wstring::npos) return PatternFault::Quote;
    return PatternFault::None;
}
