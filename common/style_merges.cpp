#include "common/style_merges.h"

namespace {

constexpr uint32_t kPlainTabBits = kTcsBottom | kTcsHotTrack | kTcsVertical;

const StyleMerge kStyleMerges[] = {
    {kTreeView, MergeTime::kCreation, 0, 0, kFeatureTreeView, &StyleSettings::boTVFlag, kTreeViewMergedBits,
     &StyleSettings::dwTVExStyle, kControlStyleBits, nullptr, 0},
    {kToolbar, MergeTime::kCreation, 0, 0, kFeatureToolBar, &StyleSettings::boTBFlag, kTbstyleFlat,
     &StyleSettings::dwTBExStyle, kControlStyleBits, nullptr, 0},
    {kTabControl, MergeTime::kCreation, kTcsButtons, kTcsButtons, kFeatureTab, &StyleSettings::boTCFlag,
     kTcsFlatButtons, &StyleSettings::dwTCExStyle, kTcsFlatButtons, nullptr, 0},
    {kTabControl, MergeTime::kCreation, kTcsButtons, 0, kFeatureTab, &StyleSettings::boTCFlag, kPlainTabBits,
     &StyleSettings::dwTCExStyle, kPlainTabBits, nullptr, 0},
    {kHeader, MergeTime::kCreation, 0, 0, kFeatureHeader, &StyleSettings::boHDFlag, kHdsHotTrack,
     &StyleSettings::dwHDExStyle, kControlStyleBits, nullptr, 0},
    {kProgressBar, MergeTime::kCreation, 0, 0, kFeatureProgressBar, &StyleSettings::boPBFlag, kPbsSmooth,
     &StyleSettings::dwPBExStyle, kControlStyleBits, nullptr, 0},
    {kTrackBar, MergeTime::kCreation, 0, 0, kFeatureTrackBar, &StyleSettings::boTRFlag, kTbsToolTips,
     &StyleSettings::dwTRExStyle, kControlStyleBits, nullptr, 0},

    {kListView, MergeTime::kPaint, 0, 0, kFeatureListView, &StyleSettings::boLVFlag, 0, nullptr, 0,
     &StyleSettings::dwLVExStyle, kAllBits},
    {kTreeView, MergeTime::kPaint, 0, 0, kFeatureTreeView, &StyleSettings::boTVFlag, kTreeViewMergedBits,
     &StyleSettings::dwTVExStyle, kControlStyleBits, nullptr, 0},
    {kToolbar, MergeTime::kPaint, 0, 0, kFeatureToolBar, &StyleSettings::boTBFlag, kTbstyleFlat,
     &StyleSettings::dwTBExStyle, kControlStyleBits, nullptr, 0},
    {kTabControl, MergeTime::kPaint, kTcsButtons, kTcsButtons, kFeatureTab, &StyleSettings::boTCFlag, kTcsFlatButtons,
     &StyleSettings::dwTCExStyle, kTcsFlatButtons, &StyleSettings::dwTCExStyle2, kTcsExFlatSeparators},
    {kHeader, MergeTime::kPaint, 0, 0, kFeatureHeader, &StyleSettings::boHDFlag, kHdsHotTrack,
     &StyleSettings::dwHDExStyle, kControlStyleBits, nullptr, 0},
};

}  // namespace

const StyleMerge* CreationMergeFor(ControlKind kind, uint32_t requested) {
    for (const StyleMerge& merge : kStyleMerges) {
        if (merge.kind == kind && merge.when == MergeTime::kCreation && MergeApplies(merge, requested)) return &merge;
    }
    return nullptr;
}

const StyleMerge* PaintMergeOf(ControlKind kind) {
    for (const StyleMerge& merge : kStyleMerges) {
        if (merge.kind == kind && merge.when == MergeTime::kPaint) return &merge;
    }
    return nullptr;
}

bool ActsOnlyAtCreation(ControlKind kind, uint32_t requested) {
    const StyleMerge* paint = PaintMergeOf(kind);
    return CreationMergeFor(kind, requested) != nullptr && (paint == nullptr || !MergeApplies(*paint, requested));
}

StyleWords StyleWordsAfterMerges(const StyleSettings& settings, ControlKind kind, StyleWords made) {
    StyleWords words = made;
    const StyleMerge* creation = CreationMergeFor(kind, made.style);
    if (creation != nullptr && MergeIsOn(settings, *creation))
        words.style = MergeStyleBits(creation->styleMask, words.style, WantedStyleBits(settings, *creation));
    const StyleMerge* paint = PaintMergeOf(kind);
    if (paint == nullptr || !MergeIsOn(settings, *paint) || !MergeApplies(*paint, words.style)) return words;
    if (paint->styleMask != 0)
        words.style = MergeStyleBits(paint->styleMask, words.style, WantedStyleBits(settings, *paint));
    if (paint->extendedWanted != nullptr &&
        (words.extended & paint->extendedCompareMask) != WantedExtendedBits(settings, *paint))
        words.extended = WantedExtendedBits(settings, *paint);
    return words;
}
