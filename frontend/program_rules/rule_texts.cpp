#include "program_rules/rule_texts.h"

#include "common/program_rules.h"
#include "ground/feature_captions.h"
#include "ground/text_ids.h"
#include "ground/texts.h"

std::wstring RuleRowText(const std::wstring& entry) {
    RuleEntry rule{};
    if (!ParseRuleEntry(entry.data(), entry.size(), rule)) return FormatText(IDS_RULE_INVALID, {entry});
    return std::wstring(rule.pattern, rule.patternLength) + L'\t' + FeaturesText(rule.features);
}

std::wstring CheckLineText(const std::wstring& program, const ProgramCheck& check) {
    if (check.excluded) return FormatText(IDS_CHECK_EXCLUDED, {program});
    if (check.rule < 0) return FormatText(IDS_CHECK_NO_RULE, {program});
    return FormatText(IDS_CHECK_RULE, {program, std::to_wstring(check.rule), FeaturesText(check.features)});
}
