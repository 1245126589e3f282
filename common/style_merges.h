// What a control gets of a record: the style merges as the engine applies them, at a
// control's creation and before it paints, shared with TOLVANI's samples so that what
// a sample shows and what programs get cannot differ. Pure: no window, no platform.
#pragma once

#include <cstdint>

#include "common/program_rules.h"
#include "common/zarvo.h"

enum ControlKind : int32_t {
    kNone = 0,
    kListView = 1,
    kTreeView = 2,
    kToolbar = 3,
    kTabControl = 4,
    kHeader = 5,
    kProgressBar = 6,
    kTrackBar = 7,
};

constexpr uint32_t kTcsButtons = 0x0100;
// The style bits the merges manage.
constexpr uint32_t kTvsCheckBoxes = 0x0100;
constexpr uint32_t kTvsTrackSelect = 0x0200;
constexpr uint32_t kTvsFullRowSelect = 0x1000;
constexpr uint32_t kTbstyleFlat = 0x0800;
constexpr uint32_t kTcsBottom = 0x0002;
constexpr uint32_t kTcsFlatButtons = 0x0008;
constexpr uint32_t kTcsHotTrack = 0x0040;
constexpr uint32_t kTcsVertical = 0x0080;
constexpr uint32_t kTcsExFlatSeparators = 0x0001;
constexpr uint32_t kHdsHotTrack = 0x0004;
constexpr uint32_t kPbsSmooth = 0x0001;
constexpr uint32_t kTbsToolTips = 0x0100;
// What the tree view's merges manage, at creation and at paint.
constexpr uint32_t kTreeViewMergedBits = kTvsCheckBoxes | kTvsTrackSelect | kTvsFullRowSelect;
// A mask that covers every bit of a style word.
constexpr uint32_t kAllBits = 0xFFFFFFFF;
// The control's own half of a style word. The high half is the window manager's
// (WS_DISABLED, WS_CHILD, WS_VISIBLE, ...): a wanted value may carry control bits
// beyond a merge's mask, but never those, or a stray value would disable, hide or
// reparent someone else's control.
constexpr uint32_t kControlStyleBits = 0x0000FFFF;

enum class MergeTime : int32_t { kCreation, kPaint };

// One merge: for a control of `kind` whose own style word, under whenMask, is whenBits,
// when the record's enabledBy flag is on and the program's rule holds `feature`.
struct StyleMerge {
    ControlKind kind;
    MergeTime when;
    uint32_t whenMask;
    uint32_t whenBits;
    uint32_t feature;
    int32_t StyleSettings::*enabledBy;
    // The style word's bits under styleMask become the wanted field's under
    // styleWantedMask; a zero mask leaves the word alone.
    uint32_t styleMask;
    int32_t StyleSettings::*styleWanted;
    uint32_t styleWantedMask;
    // The extended style word becomes the whole wanted field when its bits under
    // extendedCompareMask differ from it; null for a kind without one.
    int32_t StyleSettings::*extendedWanted;
    uint32_t extendedCompareMask;
};

// `wanted` is deliberately not masked: callers that want only the masked bits mask it.
inline uint32_t MergeStyleBits(uint32_t mask, uint32_t current, uint32_t wanted) {
    if ((current & mask) == wanted) return current;
    return (current & ~mask) | wanted;
}

// The row for a control being made with the `requested` style; null for none.
const StyleMerge* CreationMergeFor(ControlKind kind, uint32_t requested);
// The kind's one paint-time row, whose condition holds on the style word as it is
// then (MergeApplies); null for none.
const StyleMerge* PaintMergeOf(ControlKind kind);
inline bool MergeApplies(const StyleMerge& merge, uint32_t style) { return (style & merge.whenMask) == merge.whenBits; }
// A control whose creation merge gives bits that no paint merge gives again: progress
// and track bars, a tab strip without buttons. Its bits change only when it is made.
bool ActsOnlyAtCreation(ControlKind kind, uint32_t requested);

inline uint32_t WantedStyleBits(const StyleSettings& settings, const StyleMerge& merge) {
    return static_cast<uint32_t>(settings.*merge.styleWanted) & merge.styleWantedMask;
}
inline uint32_t WantedExtendedBits(const StyleSettings& settings, const StyleMerge& merge) {
    return static_cast<uint32_t>(settings.*merge.extendedWanted);
}
// Whether the record switches the merge's kind on (any non-zero flag counts).
inline bool MergeIsOn(const StyleSettings& settings, const StyleMerge& merge) { return settings.*merge.enabledBy != 0; }

struct StyleWords {
    uint32_t style;
    uint32_t extended;
};

// The words a control of `kind` made as `made` has once it has been created and has
// painted under `settings`, in a program that has every feature: what the engine's
// two merges make of it, one after the other.
StyleWords StyleWordsAfterMerges(const StyleSettings& settings, ControlKind kind, StyleWords made);
