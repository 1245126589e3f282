#include "paint_rules.h"

#include "control_kind.h"
#include "given_check_boxes.h"
#include "program_decision.h"
#include "settled_windows.h"
#include "style_word.h"
#include "window_messages.h"

namespace {

// What the engine does beside a kind's paint rule (style_rules.h): the messages that
// read and set its extended style word, and so on.
struct PaintRule {
    ControlKind kind;
    uint32_t getMessage;
    uint32_t setMessage;
    // Writes each change the rule makes to the style word, when the control needs more
    // than the write; null: the write alone.
    void (*writeStyle)(WindowHandle window, uint32_t current, uint32_t merged);
    // Whether a control in line is remembered (settled_windows.h), so that its next
    // paints send nothing.
    bool remembersSettled;
};

const PaintRule kPaintRules[] = {
    {kListView, kLvmGetExtendedListViewStyle, kLvmSetExtendedListViewStyle, nullptr, true},
    {kTreeView, 0, 0, WriteTreeViewStyle, false},
    {kToolbar, 0, 0, nullptr, false},
    {kTabControl, kTcmGetExtendedStyle, kTcmSetExtendedStyle, nullptr, false},
    {kHeader, 0, 0, nullptr, false},
};

const PaintRule* FindPaintRule(ControlKind kind) {
    for (const PaintRule& rule : kPaintRules) {
        if (rule.kind == kind) return &rule;
    }
    return nullptr;
}

void SetExtendedStyle(const StyleRule& rule, const PaintRule& paint, WindowHandle window, uint32_t wanted) {
    const uint32_t current = static_cast<uint32_t>(PlatformSend(window, paint.getMessage, 0, 0));
    if ((current & rule.extendedCompareMask) != wanted)
        PlatformSend(window, paint.setMessage, 0, static_cast<intptr_t>(wanted));
}

// With `cleared`, the rule's wanted bits are none, as in the clearing record.
void ApplyPaintRule(const StyleSettings& settings, WindowHandle window, const StyleRule& rule, bool cleared) {
    const PaintRule* paint = FindPaintRule(rule.kind);
    if (rule.styleMask != 0) {
        const uint32_t current = PlatformGetStyle(window);
        if (!RuleHolds(rule, current)) return;
        const uint32_t wantedStyle = cleared ? 0 : WantedStyleBits(settings, rule);
        const uint32_t merged = MergeStyleBits(rule.styleMask, current, wantedStyle);
        if (merged != current) {
            if (paint->writeStyle != nullptr) {
                paint->writeStyle(window, current, merged);
            } else {
                PlatformSetStyle(window, merged);
            }
        }
    }
    if (rule.extendedWanted == nullptr) return;
    if (!paint->remembersSettled) {
        SetExtendedStyle(rule, *paint, window, cleared ? 0 : WantedExtendedBits(settings, rule));
        return;
    }
    // The epoch before the wanted value, so that an entry never claims a newer record.
    const SettledEpoch epoch = CurrentSettledEpoch();
    const uint32_t wanted = cleared ? 0 : WantedExtendedBits(settings, rule);
    if (IsSettled(window, wanted, epoch)) return;
    SetExtendedStyle(rule, *paint, window, wanted);
    RememberSettled(window, wanted, epoch);
}

// A feature the settings switch on and the program's rule holds.
void ApplyPaintRuleIfOn(const StyleSettings& settings, WindowHandle window, ControlKind kind) {
    const StyleRule* rule = PaintRuleOf(kind);
    if (rule == nullptr || !RuleIsOn(settings, *rule) || !ProgramHasFeature(rule->feature)) return;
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
    const StyleRule* rule = PaintRuleOf(ClassifyWindow(window, false));
    if (rule == nullptr || !RuleIsOn(settings, *rule) || (rule->feature & features) == 0) return;
    ApplyPaintRule(settings, window, *rule, true);
}

bool HoldsFeatureBits(WindowHandle window, uint32_t features) {
    const StyleRule* rule = PaintRuleOf(ClassifyWindow(window, false));
    return rule != nullptr && (rule->feature & features) != 0;
}
