#include "styles/creation_styles.h"

#include "state/program_decision.h"
#include "styles/control_kind.h"
#include "styles/style_word.h"

void ApplyCreationStyles(const StyleSettings& settings, WindowHandle window, CreateParamsRecord* createParams) {
    const uint32_t requested = static_cast<uint32_t>(createParams->style);
    const ControlKind kind = ClassifyWindow(window, false);
    const StyleMerge* merge = CreationMergeFor(kind, requested);
    if (merge == nullptr || !MergeIsOn(settings, *merge) || !ProgramHasFeature(merge->feature)) return;
    const uint32_t wanted = WantedStyleBits(settings, *merge);
    createParams->style = static_cast<int32_t>(MergeStyleBits(merge->styleMask, requested, wanted));
    // The window system set the style word before this hook ran and does not apply
    // the record's change to it, so the word gets the bits too: controls that read
    // it in WM_NCCREATE/WM_CREATE, which come later, see them. Only for bits no paint
    // merge gives: a control that copies its style from the creation record and then
    // follows WM_STYLECHANGED would miss a write made before it has its state, and
    // the paint-time merge, finding the word already right, would not repeat it.
    if (ActsOnlyAtCreation(kind, requested)) ApplyStyleWord(window, merge->styleMask, wanted);
}
