#include "creation_rules.h"

#include "control_kind.h"
#include "program_decision.h"
#include "settings_fields.h"
#include "style_word.h"
#include "window_messages.h"

namespace {

struct CreationRule {
    ControlKind kind;
    // The row applies when the requested style AND whenMask equals whenBits.
    uint32_t whenMask;
    uint32_t whenBits;
    uint32_t feature;  // the program's rule must hold it too (program_rules.h)
    int32_t StyleSettings::*enabledBy;
    uint32_t mask;
    int32_t StyleSettings::*wanted;
    uint32_t wantedMask;
    // Only for bits no later rule gives. A control that copies its style from the
    // creation record and then follows WM_STYLECHANGED would miss a write made
    // before it has its state, and the paint-time rule, finding the word already
    // right, would not repeat it.
    bool writesStyleWord;
};

constexpr uint32_t kTreeViewRuleBits = kTvsCheckBoxes | kTvsTrackSelect | kTvsFullRowSelect;
constexpr uint32_t kPlainTabBits = kTcsBottom | kTcsHotTrack | kTcsVertical;

const CreationRule kCreationRules[] = {
    {kTreeView, 0, 0, kFeatureTreeView, &StyleSettings::boTVFlag, kTreeViewRuleBits, &StyleSettings::dwTVExStyle,
     kControlStyleBits, false},
    {kToolbar, 0, 0, kFeatureToolBar, &StyleSettings::boTBFlag, kTbstyleFlat, &StyleSettings::dwTBExStyle,
     kControlStyleBits, false},
    {kTabControl, kTcsButtons, kTcsButtons, kFeatureTab, &StyleSettings::boTCFlag, kTcsFlatButtons,
     &StyleSettings::dwTCExStyle, kTcsFlatButtons, false},
    {kTabControl, kTcsButtons, 0, kFeatureTab, &StyleSettings::boTCFlag, kPlainTabBits, &StyleSettings::dwTCExStyle,
     kPlainTabBits, true},
    {kHeader, 0, 0, kFeatureHeader, &StyleSettings::boHDFlag, kHdsHotTrack, &StyleSettings::dwHDExStyle,
     kControlStyleBits, false},
    {kProgressBar, 0, 0, kFeatureProgressBar, &StyleSettings::boPBFlag, kPbsSmooth, &StyleSettings::dwPBExStyle,
     kControlStyleBits, true},
    {kTrackBar, 0, 0, kFeatureTrackBar, &StyleSettings::boTRFlag, kTbsToolTips, &StyleSettings::dwTRExStyle,
     kControlStyleBits, true},
};

const CreationRule* FindCreationRule(ControlKind kind, uint32_t requested) {
    for (const CreationRule& rule : kCreationRules) {
        if (rule.kind == kind && (requested & rule.whenMask) == rule.whenBits) return &rule;
    }
    return nullptr;
}

}  // namespace

void ApplyCreationRules(const StyleSettings& settings, WindowHandle window,
                        CreateParamsRecord* createParams) {
    const uint32_t requested = static_cast<uint32_t>(createParams->style);
    const CreationRule* rule = FindCreationRule(ClassifyWindow(window, false), requested);
    if (rule == nullptr || !IsOn(settings, rule->enabledBy) || !ProgramHasFeature(rule->feature)) return;
    const uint32_t wanted = SettingBits(settings, rule->wanted) & rule->wantedMask;
    createParams->style = static_cast<int32_t>(MergeStyleBits(rule->mask, requested, wanted));
    // The window system set the style word before this hook ran and does not apply
    // the record's change to it, so the word gets the bits too: controls that read
    // it in WM_NCCREATE/WM_CREATE, which come later, see them.
    if (rule->writesStyleWord) ApplyStyleWord(window, rule->mask, wanted);
}
