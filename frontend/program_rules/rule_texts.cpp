#include "program_rules/rule_texts.h"

#include "program_rules.h"
#include "program_rules/rules_layout.h"

std::wstring FeaturesText(uint32_t features) {
    std::wstring text;
    for (const FeatureCaption& caption : kFeatureCaptions) {
        if ((features & caption.feature) == 0) continue;
        if (!text.empty()) text += L"、";
        text += caption.shown;
    }
    return text.empty() ? L"なし" : text;
}

std::wstring RuleRowText(const std::wstring& entry) {
    RuleEntry rule{};
    if (!ParseRuleEntry(entry.data(), entry.size(), rule)) return entry + L"\t(無効)";
    return std::wstring(rule.pattern, rule.patternLength) + L'\t' + FeaturesText(rule.features);
}

std::wstring CheckLineText(const std::wstring& program, const ProgramCheck& check) {
    if (check.excluded) return program + L": 除外";
    if (check.rule < 0) return program + L": 規則なし (すべての機能)";
    return program + L": 規則 " + std::to_wstring(check.rule) + L" (" + FeaturesText(check.features) + L")";
}
