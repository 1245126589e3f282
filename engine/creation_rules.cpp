#include "creation_rules.h"

#include "control_kind.h"
#include "program_decision.h"
#include "style_word.h"

void ApplyCreationRules(const StyleSettings& settings, WindowHandle window,
                        CreateParamsRecord* createParams) {
    const uint32_t requested = static_cast<uint32_t>(createParams->style);
    const ControlKind kind = ClassifyWindow(window, false);
    const StyleRule* rule = CreationRuleFor(kind, requested);
    if (rule == nullptr || !RuleIsOn(settings, *rule) || !ProgramHasFeature(rule->feature)) return;
    const uint32_t wanted = WantedStyleBits(settings, *rule);
    createParams->style = static_cast<int32_t>(MergeStyleBits(rule->styleMask, requested, wanted));
    // The window system set the style word before this hook ran and does not apply
    // the record's change to it, so the word gets the bits too: controls that read
    // it in WM_NCCREATE/WM_CREATE, which come later, see them. Only for bits no paint
    // rule gives: a control that copies its style from the creation record and then
    // follows WM_STYLECHANGED would miss a write made before it has its state, and
    // the paint-time rule, finding the word already right, would not repeat it.
    if (ActsOnlyAtCreation(kind, requested)) ApplyStyleWord(window, rule->styleMask, wanted);
}
