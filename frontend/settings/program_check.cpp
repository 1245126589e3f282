#include "settings/program_check.h"

#include "common/program_match.h"
#include "common/program_rules.h"
#include "settings/program_rules_value.h"

// Blank entries decide nothing; without them an entry's index is its place in the editor.
ProgramCheck CheckProgram(const std::wstring& rules, const std::wstring& excluded, const std::wstring& path) {
    if (IsExcludedProgram(excluded.data(), excluded.size(), path.data(), path.size())) return ProgramCheck{true, -1, 0};
    const std::wstring numbered = JoinRulesValue(SplitRulesValue(rules));
    int entry = -1;
    const uint32_t features = FeaturesForProgram(numbered.data(), numbered.size(), path.data(), path.size(), &entry);
    return ProgramCheck{false, entry < 0 ? -1 : entry + 1, features};
}
