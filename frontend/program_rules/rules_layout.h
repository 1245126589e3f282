// The editor of the program rules and its dialog for one rule, as data: one row a
// control, in creation order, which is also the keyboard order.
#pragma once

#include <cstddef>

#include "common/program_rules.h"
#include "ground/editor_control_kind.h"
#include "ground/texts.h"
#include "ground/twips.h"

// Control ids of both windows; OK and Cancel are the dialog manager's IDOK and
// IDCANCEL, so Enter and Esc land on them.
enum RulesId : int {
    kRulesOk = 1,
    kRulesCancel = 2,
    kRulesLabel,
    kRulesList,
    kRulesAdd,
    kRulesEdit,
    kRulesDelete,
    kRulesUp,
    kRulesDown,
    kRulesCheck,
    kRulesCheckLine,
    kRulePatternLabel,
    kRulePattern,
    kRulePick,
    kRuleFeaturesLabel,
    kRuleFirstFeature,  // one check box per feature, in kFeatureNames' order
    kRuleLastFeature = kRuleFirstFeature + kFeatureCount - 1,
};

struct RulesRow {
    RulesId id;
    EditorControlKind kind;
    TextId caption;  // kNoText: none
    TwipsRect rect;  // in the window's client area
};

struct RulesWindowLayout {
    TextId title;
    const RulesRow* rows;
    std::size_t count;
    int clientWidthTwips;
    int clientHeightTwips;
};

extern const RulesWindowLayout kRulesEditorLayout;
// The dialog for one rule, titled for adding or for editing.
extern const RulesWindowLayout kRuleDialogLayout;
extern const TextId kRuleAddTitle;
