#include "paint_rules.h"

#include "control_kind.h"
#include "given_check_boxes.h"
#include "program_decision.h"
#include "settings_fields.h"
#include "settled_windows.h"
#include "style_word.h"
#include "window_messages.h"

namespace {

// A row may merge into the style word (styleMask non-zero), and may set the extended
// style word by message (getMessage non-zero) when its bits under compareMask differ
// from the whole wanted value.
struct PaintRule {
    ControlKind kind;
    uint32_t feature;  // the program's rule must hold it too (program_rules.h)
    int32_t StyleSettings::*enabledBy;
    uint32_t requiredStyle;
    uint32_t styleMask;
    int32_t StyleSettings::*styleWanted;
    uint32_t styleWantedMask;
    uint32_t getMessage;
    uint32_t setMessage;
    uint32_t compareMask;
    int32_t StyleSettings::*extendedWanted;
    // Writes each change the row makes to the style word, when the control needs more
    // than the write; null: the write alone.
    void (*writeStyle)(WindowHandle window, uint32_t current, uint32_t merged);
    // Whether a control in line is remembered (settled_windows.h), so that its next
    // paints send nothing.
    bool remembersSettled;
};

const PaintRule kPaintRules[] = {
    {kListView, kFeatureListView, &StyleSettings::boLVFlag, 0, 0, nullptr, 0, kLvmGetExtendedListViewStyle,
     kLvmSetExtendedListViewStyle, kAllBits, &StyleSettings::dwLVExStyle, nullptr, true},
    {kTreeView, kFeatureTreeView, &StyleSettings::boTVFlag, 0, kTreeViewRuleBits, &StyleSettings::dwTVExStyle,
     kControlStyleBits, 0, 0, 0, nullptr, WriteTreeViewStyle, false},
    {kToolbar, kFeatureToolBar, &StyleSettings::boTBFlag, 0, kTbstyleFlat, &StyleSettings::dwTBExStyle,
     kControlStyleBits, 0, 0, 0, nullptr, nullptr, false},
    {kTabControl, kFeatureTab, &StyleSettings::boTCFlag, kTcsButtons, kTcsFlatButtons, &StyleSettings::dwTCExStyle,
     kTcsFlatButtons, kTcmGetExtendedStyle, kTcmSetExtendedStyle, kTcsExFlatSeparators, &StyleSettings::dwTCExStyle2,
     nullptr, false},
    {kHeader, kFeatureHeader, &StyleSettings::boHDFlag, 0, kHdsHotTrack, &StyleSettings::dwHDExStyle, kControlStyleBits,
     0, 0, 0, nullptr, nullptr, false},
};

const PaintRule* FindPaintRule(ControlKind kind) {
    for (const PaintRule& rule : kPaintRules) {
        if (rule.kind == kind) return &rule;
    }
    return nullptr;
}

void SetExtendedStyle(const PaintRule& rule, WindowHandle window, uint32_t wanted) {
    const uint32_t current = static_cast<uint32_t>(PlatformSend(window, rule.getMessage, 0, 0));
    if ((current & rule.compareMask) != wanted) PlatformSend(window, rule.setMessage, 0, static_cast<intptr_t>(wanted));
}

// With `cleared`, the row's wanted bits are none, as in the clearing record.
void ApplyPaintRule(const StyleSettings& settings, WindowHandle window, const PaintRule& rule, bool cleared) {
    if (rule.styleMask != 0) {
        const uint32_t current = PlatformGetStyle(window);
        if ((current & rule.requiredStyle) != rule.requiredStyle) return;
        const uint32_t wantedStyle = cleared ? 0 : SettingBits(settings, rule.styleWanted) & rule.styleWantedMask;
        const uint32_t merged = MergeStyleBits(rule.styleMask, current, wantedStyle);
        if (merged != current) {
            if (rule.writeStyle != nullptr) {
                rule.writeStyle(window, current, merged);
            } else {
                PlatformSetStyle(window, merged);
            }
        }
    }
    if (rule.getMessage == 0) return;
    if (!rule.remembersSettled) {
        SetExtendedStyle(rule, window, cleared ? 0 : SettingBits(settings, rule.extendedWanted));
        return;
    }
    // The epoch before the wanted value, so that an entry never claims a newer record.
    const SettledEpoch epoch = CurrentSettledEpoch();
    const uint32_t wanted = cleared ? 0 : SettingBits(settings, rule.extendedWanted);
    if (IsSettled(window, wanted, epoch)) return;
    SetExtendedStyle(rule, window, wanted);
    RememberSettled(window, wanted, epoch);
}

// A feature the settings switch on and the program's rule holds.
void ApplyPaintRuleIfOn(const StyleSettings& settings, WindowHandle window, ControlKind kind) {
    const PaintRule* rule = FindPaintRule(kind);
    if (rule == nullptr || !IsOn(settings, rule->enabledBy) || !ProgramHasFeature(rule->feature)) return;
    ApplyPaintRule(settings, window, *rule, false);
}

}  // namespace

void ApplyPaintRules(const StyleSettings& settings, WindowHandle window) {
    ApplyPaintRuleIfOn(settings, window, ClassifyWindow(window, true));
}

void ApplyPaintRulesEvenHidden(const StyleSettings& settings, WindowHandle window) {
    ApplyPaintRuleIfOn(settings, window, ClassifyWindow(window, false));
}

void ClearFeaturesEvenHidden(const StyleSettings& settings, WindowHandle window, uint32_t features) {
    const PaintRule* rule = FindPaintRule(ClassifyWindow(window, false));
    if (rule == nullptr || !IsOn(settings, rule->enabledBy) || (rule->feature & features) == 0) return;
    ApplyPaintRule(settings, window, *rule, true);
}

bool HoldsFeatureBits(WindowHandle window, uint32_t features) {
    const PaintRule* rule = FindPaintRule(ClassifyWindow(window, false));
    return rule != nullptr && (rule->feature & features) != 0;
}
