#include "program_rules/rules_layout.h"

#include <iterator>

namespace {

const RulesRow kEditorRows[] = {
    {kRulesLabel, RulesKind::Label, L"規則 (プログラムに一致する最後の規則が、使う機能を決めます):", {120, 120, 6960, 240}},
    {kRulesList, RulesKind::List, L"", {120, 420, 5400, 3300}},
    {kRulesAdd, RulesKind::Button, L"追加(&A)...", {5640, 420, 1440, 375}},
    {kRulesEdit, RulesKind::Button, L"編集(&E)...", {5640, 870, 1440, 375}},
    {kRulesDelete, RulesKind::Button, L"削除(&X)", {5640, 1320, 1440, 375}},
    {kRulesUp, RulesKind::Button, L"上へ(&U)", {5640, 1890, 1440, 375}},
    {kRulesDown, RulesKind::Button, L"下へ(&N)", {5640, 2340, 1440, 375}},
    {kRulesCheck, RulesKind::Button, L"確認するプログラム(&C)...", {120, 3840, 2640, 375}},
    {kRulesCheckLine, RulesKind::Label, L"", {120, 4320, 6960, 480}},
    {kRulesOk, RulesKind::DefaultButton, L"OK", {4800, 4920, 1080, 375}},
    {kRulesCancel, RulesKind::Button, L"キャンセル", {6000, 4920, 1080, 375}},
};

// Two columns of check boxes, five each.
constexpr TwipsRect FeatureBox(int i) { return {240 + (i / 5) * 2520, 1680 + (i % 5) * 300, 2400, 255}; }

const RulesRow kDialogRows[] = {
    {kRulePatternLabel, RulesKind::Label, L"プログラム (ファイル名かフルパス。* と ? が使えます):", {120, 120, 5160, 240}},
    {kRulePattern, RulesKind::Edit, L"", {120, 420, 5160, 315}},
    {kRulePick, RulesKind::Button, L"実行中のプログラムから選択(&F)...", {120, 840, 3120, 375}},
    {kRuleFeaturesLabel, RulesKind::Label, L"このプログラムで使う機能:", {120, 1380, 5160, 240}},
    {static_cast<RulesId>(kRuleFirstFeature + 0), RulesKind::CheckBox, L"ツリービュー(&T)", FeatureBox(0)},
    {static_cast<RulesId>(kRuleFirstFeature + 1), RulesKind::CheckBox, L"リストビュー(&L)", FeatureBox(1)},
    {static_cast<RulesId>(kRuleFirstFeature + 2), RulesKind::CheckBox, L"ツールバー(&O)", FeatureBox(2)},
    {static_cast<RulesId>(kRuleFirstFeature + 3), RulesKind::CheckBox, L"タブ(&B)", FeatureBox(3)},
    {static_cast<RulesId>(kRuleFirstFeature + 4), RulesKind::CheckBox, L"ヘッダ(&D)", FeatureBox(4)},
    {static_cast<RulesId>(kRuleFirstFeature + 5), RulesKind::CheckBox, L"プログレスバー(&P)", FeatureBox(5)},
    {static_cast<RulesId>(kRuleFirstFeature + 6), RulesKind::CheckBox, L"トラックバー(&R)", FeatureBox(6)},
    {static_cast<RulesId>(kRuleFirstFeature + 7), RulesKind::CheckBox, L"シングルクリック(&S)", FeatureBox(7)},
    {static_cast<RulesId>(kRuleFirstFeature + 8), RulesKind::CheckBox, L"メニュー(&M)", FeatureBox(8)},
    {static_cast<RulesId>(kRuleFirstFeature + 9), RulesKind::CheckBox, L"列幅自動調整(&W)", FeatureBox(9)},
    {kRulesOk, RulesKind::DefaultButton, L"OK", {3000, 3360, 1080, 375}},
    {kRulesCancel, RulesKind::Button, L"キャンセル", {4200, 3360, 1080, 375}},
};

}  // namespace

const RulesWindowLayout kRulesEditorLayout = {L"プログラムごとの機能", kEditorRows, std::size(kEditorRows), 7200, 5400};
const RulesWindowLayout kRuleDialogLayout = {L"規則の編集", kDialogRows, std::size(kDialogRows), 5400, 3900};
const wchar_t kRuleAddTitle[] = L"規則の追加";

const FeatureCaption kFeatureCaptions[kFeatureCount] = {
    {kFeatureTreeView, L"ツリービュー"},
    {kFeatureListView, L"リストビュー"},
    {kFeatureToolBar, L"ツールバー"},
    {kFeatureTab, L"タブ"},
    {kFeatureHeader, L"ヘッダ"},
    {kFeatureProgressBar, L"プログレスバー"},
    {kFeatureTrackBar, L"トラックバー"},
    {kFeatureSingleClick, L"シングルクリック"},
    {kFeatureMenu, L"メニュー"},
    {kFeatureAutoWidth, L"列幅自動調整"},
};
