// What the status window says of a program, from the facts TOLVANI found, including
// those Wine cannot make (integrity levels, a process that cannot be opened).
#include <gtest/gtest.h>

#include "common/program_rules.h"
#include "ground/language_choice.h"
#include "status/reach_verdict.h"

namespace {

// A 32-bit program with the engine in it, every feature on, no rule.
ReachFacts Reached() {
    ReachFacts facts{};
    facts.ruleFeatures = kAllFeatures;
    facts.switchedOn = kAllFeatures;
    facts.decidingRule = -1;
    facts.opened = true;
    facts.engineLoaded = true;
    facts.modulesRead = true;
    return facts;
}

TEST(ReachVerdict, TheUsersChoicesComeFirstThenWhatKeepsTheEngineOut) {
    UseLanguage(kJapanese);
    struct Case {
        const char* what;
        void (*change)(ReachFacts&);
        Reach reach;
        const wchar_t* text;
    };
    const Case cases[] = {
        {"reached", [](ReachFacts&) {}, Reach::Reached,
         L"適用中: "
         L"ツリービュー、リストビュー、ツールバー、タブ、ヘッダ、プログレスバー、トラックバー、シングルクリック、"
         L"メニュー、列幅自動調整"},
        {"a rule's set",
         [](ReachFacts& f) {
             f.ruleFeatures = kFeatureListView | kFeatureSingleClick | kFeatureMenu;
             f.decidingRule = 2;
             f.switchedOn = kAllFeatures & ~kFeatureMenu;
         },
         Reach::Reached, L"適用中: リストビュー、シングルクリック"},
        {"no switch on, no rule", [](ReachFacts& f) { f.switchedOn = 0; }, Reach::ReachedNoFeature,
         L"適用中 (機能なし)"},
        {"a rule's set the switches turn off",
         [](ReachFacts& f) {
             f.ruleFeatures = kFeatureTab;
             f.decidingRule = 1;
             f.switchedOn = kFeatureListView;
         },
         Reach::ReachedNoFeature, L"適用中 (機能なし)"},
        {"paused, even when excluded",
         [](ReachFacts& f) {
             f.paused = true;
             f.excluded = true;
         },
         Reach::Paused, L"一時停止中"},
        {"excluded, even unreached",
         [](ReachFacts& f) {
             f.excluded = true;
             f.higherIntegrity = true;
         },
         Reach::Excluded, L"除外"},
        {"a rule with no feature",
         [](ReachFacts& f) {
             f.ruleFeatures = 0;
             f.decidingRule = 3;
         },
         Reach::ExcludedByRule, L"除外 (規則 3)"},
        {"64-bit, no host",
         [](ReachFacts& f) {
             f.otherBitness = true;
             f.engineLoaded = false;
         },
         Reach::OtherBitness, L"未到達 (64ビットのプログラム、TOLVANI64.exe が動いていません)"},
        {"64-bit with the host",
         [](ReachFacts& f) {
             f.otherBitness = true;
             f.hostRunning = true;
             f.modulesRead = false;
         },
         Reach::Unchecked, L"確認できません (TOLVANI64.exe が答えません)"},
        {"64-bit, the host finds the engine",
         [](ReachFacts& f) {
             f.otherBitness = true;
             f.hostRunning = true;
         },
         Reach::Reached, nullptr},
        {"elevated",
         [](ReachFacts& f) {
             f.higherIntegrity = true;
             f.engineLoaded = false;
         },
         Reach::HigherIntegrity, L"未到達 (管理者として実行中)"},
        {"cannot be opened",
         [](ReachFacts& f) {
             f.opened = false;
             f.engineLoaded = false;
         },
         Reach::CannotOpen, L"確認できません (プロセスを開けません)"},
        {"not yet woken", [](ReachFacts& f) { f.engineLoaded = false; }, Reach::NotYetMet,
         L"未到達 (起動後まだメッセージを処理していません)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReachFacts facts = Reached();
        c.change(facts);
        const ReachVerdict verdict = JudgeReach(facts);
        EXPECT_EQ(verdict.reach, c.reach);
        if (c.text != nullptr) EXPECT_EQ(verdict.text, c.text);
    }
}

TEST(ReachVerdict, TheSummaryCountsTheStatesThatOccur) {
    UseLanguage(kJapanese);
    int counts[kReachCount] = {};
    EXPECT_EQ(ReachSummary(counts), L"動作中のプログラムはありません");
    counts[static_cast<int>(Reach::Reached)] = 3;
    counts[static_cast<int>(Reach::Excluded)] = 1;
    counts[static_cast<int>(Reach::NotYetMet)] = 2;
    EXPECT_EQ(ReachSummary(counts), L"適用中 3  除外 1  未到達 (まだ動いていません) 2");
    counts[static_cast<int>(Reach::ReachedNoFeature)] = 4;
    EXPECT_EQ(ReachSummary(counts), L"適用中 3  機能なし 4  除外 1  未到達 (まだ動いていません) 2")
        << "those the engine is in but gives nothing, apart";
}

}  // namespace
