#include "program_rules/rules_layout.h"

#include <iterator>

#include "ground/text_ids.h"

namespace {

const RulesRow kEditorRows[] = {
    {kRulesLabel, EditorControlKind::LiteralLabel, IDS_RULES_LABEL, {120, 120, 6960, 240}},
    {kRulesList, EditorControlKind::List, kNoText, {120, 420, 5400, 3300}},
    {kRulesAdd, EditorControlKind::Button, IDS_RULES_ADD, {5640, 420, 1440, 375}},
    {kRulesEdit, EditorControlKind::Button, IDS_RULES_EDIT, {5640, 870, 1440, 375}},
    {kRulesDelete, EditorControlKind::Button, IDS_RULES_DELETE, {5640, 1320, 1440, 375}},
    {kRulesUp, EditorControlKind::Button, IDS_RULES_UP, {5640, 1890, 1440, 375}},
    {kRulesDown, EditorControlKind::Button, IDS_RULES_DOWN, {5640, 2340, 1440, 375}},
    {kRulesCheck, EditorControlKind::Button, IDS_RULES_CHECK, {120, 3840, 2640, 375}},
    {kRulesCheckLine, EditorControlKind::LiteralLabel, kNoText, {120, 4320, 6960, 480}},
    {kRulesOk, EditorControlKind::DefaultButton, IDS_OK, {4800, 4920, 1080, 375}},
    {kRulesCancel, EditorControlKind::Button, IDS_CANCEL, {6000, 4920, 1080, 375}},
};

// Two columns of check boxes, five each.
constexpr TwipsRect FeatureBox(int i) { return {240 + (i / 5) * 2520, 1680 + (i % 5) * 300, 2400, 255}; }

const RulesRow kDialogRows[] = {
    {kRulePatternLabel, EditorControlKind::LiteralLabel, IDS_RULE_PATTERN_LABEL, {120, 120, 5160, 240}},
    {kRulePattern, EditorControlKind::Edit, kNoText, {120, 420, 5160, 315}},
    {kRulePick, EditorControlKind::Button, IDS_RULE_PICK, {120, 840, 3120, 375}},
    {kRuleFeaturesLabel, EditorControlKind::LiteralLabel, IDS_RULE_FEATURES_LABEL, {120, 1380, 5160, 240}},
    {static_cast<RulesId>(kRuleFirstFeature + 0), EditorControlKind::CheckBox, IDS_RULE_TREE_VIEW, FeatureBox(0)},
    {static_cast<RulesId>(kRuleFirstFeature + 1), EditorControlKind::CheckBox, IDS_RULE_LIST_VIEW, FeatureBox(1)},
    {static_cast<RulesId>(kRuleFirstFeature + 2), EditorControlKind::CheckBox, IDS_RULE_TOOL_BAR, FeatureBox(2)},
    {static_cast<RulesId>(kRuleFirstFeature + 3), EditorControlKind::CheckBox, IDS_RULE_TAB, FeatureBox(3)},
    {static_cast<RulesId>(kRuleFirstFeature + 4), EditorControlKind::CheckBox, IDS_RULE_HEADER, FeatureBox(4)},
    {static_cast<RulesId>(kRuleFirstFeature + 5), EditorControlKind::CheckBox, IDS_RULE_PROGRESS_BAR, FeatureBox(5)},
    {static_cast<RulesId>(kRuleFirstFeature + 6), EditorControlKind::CheckBox, IDS_RULE_TRACK_BAR, FeatureBox(6)},
    {static_cast<RulesId>(kRuleFirstFeature + 7), EditorControlKind::CheckBox, IDS_RULE_SINGLE_CLICK, FeatureBox(7)},
    {static_cast<RulesId>(kRuleFirstFeature + 8), EditorControlKind::CheckBox, IDS_RULE_MENU, FeatureBox(8)},
    {static_cast<RulesId>(kRuleFirstFeature + 9), EditorControlKind::CheckBox, IDS_RULE_AUTO_WIDTH, FeatureBox(9)},
    {kRulesOk, EditorControlKind::DefaultButton, IDS_OK, {3000, 3360, 1080, 375}},
    {kRulesCancel, EditorControlKind::Button, IDS_CANCEL, {4200, 3360, 1080, 375}},
};

}  // namespace

const RulesWindowLayout kRulesEditorLayout = {IDS_RULES_TITLE, kEditorRows, std::size(kEditorRows), 7200, 5400};
const RulesWindowLayout kRuleDialogLayout = {IDS_RULE_EDIT_TITLE, kDialogRows, std::size(kDialogRows), 5400, 3900};
const TextId kRuleAddTitle = IDS_RULE_ADD_TITLE;
