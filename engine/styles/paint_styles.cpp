#include "styles/paint_styles.h"

#include "platform/window_messages.h"
#include "state/program_decision.h"
#include "styles/control_kind.h"
#include "styles/given_check_boxes.h"
#include "styles/settled_windows.h"
#include "styles/style_word.h"

namespace {

// What the engine does beside a kind's paint merge (style_merges.h): the messages that
// read and set its extended style word, and so on.
struct PaintStyle {
    ControlKind kind;
    uint32_t getMessage;
    uint32_t setMessage;
    // Writes each change the merge makes to the style word, when the control needs more
    // than the write; null: the write alone.
    void (*writeStyle)(WindowHandle window, uint32_t current, uint32_t merged);
    // Whether a control in line is remembered (settled_windows.h), so that its next
    // paints send nothing.
    bool remembersSettled;
};

const PaintStyle kPaintStyles[] = {
    {kListView, kLvmGetExtendedListViewStyle, kLvmSetExtendedListViewStyle, nullptr, true},
    {kTreeView, 0, 0, WriteTreeViewStyle, false},
    {kToolbar, 0, 0, nullptr, false},
    {kTabControl, kTcmGetExtendedStyle, kTcmSetExtendedStyle, nullptr, false},
    {kHeader, 0, 0, nullptr, false},
};

const PaintStyle* FindPaintStyle(ControlKind kind) {
    for (const PaintStyle& paint : kPaintStyles) {
        if (paint.kind == kind) return &paint;
    }
    return nullptr;
}

void SetExtendedStyle(const StyleMerge& merge, const PaintStyle& paint, WindowHandle window, uint32_t wanted) {
    const uint32_t current = static_cast<uint32_t>(PlatformSend(window, paint.getMessage, 0, 0));
    if ((current & merge.extendedCompareMask) != wanted)
        PlatformSend(window, paint.setMessage, 0, static_cast<intptr_t>(wanted));
}

// With `cleared`, the merge's wanted bits are none, as in the clearing record.
void ApplyPaintStyle(const StyleSettings& settings, WindowHandle window, const StyleMerge& merge, bool cleared) {
    const PaintStyle* paint = FindPaintStyle(merge.kind);
    if (merge.styleMask != 0) {
        const uint32_t current = PlatformGetStyle(window);
        if (!MergeApplies(merge, current)) return;
        const uint32_t wantedStyle = cleared ? 0 : WantedStyleBits(settings, merge);
        const uint32_t merged = MergeStyleBits(merge.styleMask, current, wantedStyle);
        if (merged != current) {
            if (paint->writeStyle != nullptr) {
                paint->writeStyle(window, current, merged);
            } else {
                PlatformSetStyle(window, merged);
            }
        }
    }
    if (merge.extendedWanted == nullptr) return;
    if (!paint->remembersSettled) {
        SetExtendedStyle(merge, *paint, window, cleared ? 0 : WantedExtendedBits(settings, merge));
        return;
    }
    // The epoch before the wanted value, so that an entry never claims a newer record.
    const SettledEpoch epoch = CurrentSettledEpoch();
    const uint32_t wanted = cleared ? 0 : WantedExtendedBits(settings, merge);
    if (IsSettled(window, wanted, epoch)) return;
    SetExtendedStyle(merge, *paint, window, wanted);
    RememberSettled(window, wanted, epoch);
}

// A feature the settings switch on and the program's rule holds.
void ApplyPaintStyleIfOn(const StyleSettings& settings, WindowHandle window, ControlKind kind) {
    const StyleMerge* merge = PaintMergeOf(kind);
    if (merge == nullptr || !MergeIsOn(settings, *merge) || !ProgramHasFeature(merge->feature)) return;
    ApplyPaintStyle(settings, window, *merge, false);
}

}  // namespace

void ApplyPaintStyles(const StyleSettings& settings, WindowHandle window) {
    ApplyPaintStyleIfOn(settings, window, ClassifyWindow(window, true));
}

void ApplyPaintStylesEvenHidden(const StyleSettings& settings, WindowHandle window) {
    ApplyPaintStyleIfOn(settings, window, ClassifyWindow(window, false));
}

void ClearFeaturesEvenHidden(const StyleSettings& settings, WindowHandle window, uint32_t features) {
    const StyleMerge* merge = PaintMergeOf(ClassifyWindow(window, false));
    if (merge == nullptr || !MergeIsOn(settings, *merge) || (merge->feature & features) == 0) return;
    ApplyPaintStyle(settings, window, *merge, true);
}

bool HoldsFeatureBits(WindowHandle window, uint32_t features) {
    const StyleMerge* merge = PaintMergeOf(ClassifyWindow(window, false));
    return merge != nullptr && (merge->feature & features) != 0;
}
