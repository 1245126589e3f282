#include "status/reach_verdict.h"

#include "common/program_rules.h"
#include "ground/feature_captions.h"
#include "ground/text_ids.h"
#include "ground/texts.h"

namespace {

struct ReachName {
    Reach reach;
    TextId summary;
};

const ReachName kReachNames[] = {
    {Reach::Reached, IDS_REACH_REACHED},
    {Reach::ReachedNoFeature, IDS_REACH_REACHED_NO_FEATURE},
    {Reach::Paused, IDS_REACH_PAUSED},
    {Reach::Excluded, IDS_REACH_EXCLUDED},
    {Reach::ExcludedByRule, IDS_REACH_EXCLUDED_BY_RULE},
    {Reach::OtherBitness, IDS_REACH_OTHER_BITNESS},
    {Reach::HigherIntegrity, IDS_REACH_HIGHER_INTEGRITY},
    {Reach::CannotOpen, IDS_REACH_CANNOT_OPEN},
    {Reach::NotYetMet, IDS_REACH_NOT_YET_MET},
    {Reach::Unchecked, IDS_REACH_UNCHECKED},
};

}  // namespace

// The user's own choices first (paused, excluded, a rule): they hold whatever the
// system allows; then what keeps the engine out.
ReachVerdict JudgeReach(const ReachFacts& facts) {
    if (facts.paused) return {Reach::Paused, Text(IDS_REACH_PAUSED)};
    if (facts.excluded) return {Reach::Excluded, Text(IDS_REACH_EXCLUDED)};
    if (facts.ruleFeatures == 0 && facts.decidingRule >= 0)
        return {Reach::ExcludedByRule, FormatText(IDS_VERDICT_EXCLUDED_BY_RULE, {std::to_wstring(facts.decidingRule)})};
    if (facts.otherBitness && !facts.hostRunning) return {Reach::OtherBitness, Text(IDS_VERDICT_OTHER_BITNESS)};
    if (facts.higherIntegrity) return {Reach::HigherIntegrity, Text(IDS_VERDICT_HIGHER_INTEGRITY)};
    if (!facts.opened) return {Reach::CannotOpen, Text(IDS_VERDICT_CANNOT_OPEN)};
    if (!facts.modulesRead) return {Reach::Unchecked, Text(IDS_VERDICT_UNCHECKED)};
    if (!facts.engineLoaded) return {Reach::NotYetMet, Text(IDS_VERDICT_NOT_YET_MET)};
    const uint32_t features = facts.ruleFeatures & facts.switchedOn;
    if (features == 0) return {Reach::ReachedNoFeature, Text(IDS_VERDICT_REACHED_NO_FEATURE)};
    return {Reach::Reached, FormatText(IDS_VERDICT_REACHED, {FeaturesText(features)})};
}

std::wstring ReachSummary(const int (&counts)[kReachCount]) {
    std::wstring text;
    for (const ReachName& row : kReachNames) {
        const int count = counts[static_cast<int>(row.reach)];
        if (count == 0) continue;
        if (!text.empty()) text += L"  ";
        text += FormatText(IDS_REACH_COUNT, {Text(row.summary), std::to_wstring(count)});
    }
    return text.empty() ? Text(IDS_NO_PROGRAMS_RUNNING) : text;
}
