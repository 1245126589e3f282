#include "status/status_rules.h"

#include "program_rules.h"

namespace {

struct FeatureCaption {
    uint32_t feature;
    const wchar_t* caption;
};

// As the settings window's tabs and the rules' editor name them.
const FeatureCaption kFeatureCaptions[] = {
    {kFeatureTreeView, L"ツリービュー"},      {kFeatureListView, L"リストビュー"},
    {kFeatureToolBar, L"ツールバー"},         {kFeatureTab, L"タブ"},
    {kFeatureHeader, L"ヘッダ"},              {kFeatureProgressBar, L"プログレスバー"},
    {kFeatureTrackBar, L"トラックバー"},      {kFeatureSingleClick, L"シングルクリック"},
    {kFeatureMenu, L"メニュー"},              {kFeatureAutoWidth, L"列幅自動調整"},
};

struct ReachName {
    Reach reach;
    const wchar_t* summary;
};

const ReachName kReachNames[] = {
    {Reach::Reached, L"適用中"},          {Reach::ReachedNoFeature, L"機能なし"},
    {Reach::Paused, L"一時停止中"},
    {Reach::Excluded, L"除外"},           {Reach::ExcludedByRule, L"除外 (規則)"},
    {Reach::OtherBitness, L"未到達 (64ビット)"},
    {Reach::HigherIntegrity, L"未到達 (管理者)"},
    {Reach::CannotOpen, L"確認できません"}, {Reach::NotYetMet, L"未到達 (まだ動いていません)"},
    {Reach::Unchecked, L"確認できません (64ビット)"},
};

}  // namespace

std::wstring FeatureListText(uint32_t features) {
    std::wstring text;
    for (const FeatureCaption& row : kFeatureCaptions) {
        if ((features & row.feature) == 0) continue;
        if (!text.empty()) text += L"、";
        text += row.caption;
    }
    return text.empty() ? L"なし" : text;
}

// The user's own choices first (paused, excluded, a rule): they hold whatever the
// system allows; then what keeps the engine out.
ReachVerdict JudgeReach(const ReachFacts& facts) {
    if (facts.paused) return {Reach::Paused, L"一時停止中"};
    if (facts.excluded) return {Reach::Excluded, L"除外"};
    if (facts.ruleFeatures == 0 && facts.decidingRule >= 0)
        return {Reach::ExcludedByRule, L"除外 (規則 " + std::to_wstring(facts.decidingRule) + L")"};
    if (facts.otherBitness && !facts.hostRunning)
        return {Reach::OtherBitness, L"未到達 (64ビットのプログラム、TOLVANI64.exe が動いていません)"};
    if (facts.higherIntegrity) return {Reach::HigherIntegrity, L"未到達 (管理者として実行中)"};
    if (!facts.opened) return {Reach::CannotOpen, L"確認できません (プロセスを開けません)"};
    if (!facts.modulesRead) return {Reach::Unchecked, L"確認できません (TOLVANI64.exe が答えません)"};
    if (!facts.engineLoaded) return {Reach::NotYetMet, L"未到達 (起動後まだメッセージを処理していません)"};
    const uint32_t features = facts.ruleFeatures & facts.switchedOn;
    if (features == 0) return {Reach::ReachedNoFeature, L"適用中 (機能なし)"};
    return {Reach::Reached, L"適用中: " + FeatureListText(features)};
}

std::wstring ReachSummary(const int (&counts)[kReachCount]) {
    std::wstring text;
    for (const ReachName& row : kReachNames) {
        const int count = counts[static_cast<int>(row.reach)];
        if (count == 0) continue;
        if (!text.empty()) text += L"  ";
        text += std::wstring(row.summary) + L" " + std::to_wstring(count);
    }
    return text.empty() ? L"動作中のプログラムはありません" : text;
}
