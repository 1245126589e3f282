#include "common/style_rules.h"

namespace {

constexpr uint32_t kPlainTabBits = kTcsBottom | kTcsHotTrack | kTcsVertical;

const StyleRule kStyleRules[] = {
    {kTreeView, RuleTime::kCreation, 0, 0, kFeatureTreeView, &StyleSettings::boTVFlag, kTreeViewRuleBits,
     &StyleSettings::dwTVExStyle, kControlStyleBits, nullptr, 0},
    {kToolbar, RuleTime::kCreation, 0, 0, kFeatureToolBar, &StyleSettings::boTBFlag, kTbstyleFlat,
     &StyleSettings::dwTBExStyle, kControlStyleBits, nullptr, 0},
    {kTabControl, RuleTime::kCreation, kTcsButtons, kTcsButtons, kFeatureTab, &StyleSettings::boTCFlag,
     kTcsFlatButtons, &StyleSettings::dwTCExStyle, kTcsFlatButtons, nullptr, 0},
    {kTabControl, RuleTime::kCreation, kTcsButtons, 0, kFeatureTab, &StyleSettings::boTCFlag, kPlainTabBits,
     &StyleSettings::dwTCExStyle, kPlainTabBits, nullptr, 0},
    {kHeader, RuleTime::kCreation, 0, 0, kFeatureHeader, &StyleSettings::boHDFlag, kHdsHotTrack,
     &StyleSettings::dwHDExStyle, kControlStyleBits, nullptr, 0},
    {kProgressBar, RuleTime::kCreation, 0, 0, kFeatureProgressBar, &StyleSettings::boPBFlag, kPbsSmooth,
     &StyleSettings::dwPBExStyle, kControlStyleBits, nullptr, 0},
    {kTrackBar, RuleTime::kCreation, 0, 0, kFeatureTrackBar, &StyleSettings::boTRFlag, kTbsToolTips,
     &StyleSettings::dwTRExStyle, kControlStyleBits, nullptr, 0},

    {kListView, RuleTime::kPaint, 0, 0, kFeatureListView, &StyleSettings::boLVFlag, 0, nullptr, 0,
     &StyleSettings::dwLVExStyle, kAllBits},
    {kTreeView, RuleTime::kPaint, 0, 0, kFeatureTreeView, &StyleSettings::boTVFlag, kTreeViewRuleBits,
     &StyleSettings::dwTVExStyle, kControlStyleBits, nullptr, 0},
    {kToolbar, RuleTime::kPaint, 0, 0, kFeatureToolBar, &StyleSettings::boTBFlag, kTbstyleFlat,
     &StyleSettings::dwTBExStyle, kControlStyleBits, nullptr, 0},
    {kTabControl, RuleTime::kPaint, kTcsButtons, kTcsButtons, kFeatureTab, &StyleSettings::boTCFlag,
     kTcsFlatButtons, &StyleSettings::dwTCExStyle, kTcsFlatButtons, &StyleSettings::dwTCExStyle2,
     kTcsExFlatSeparators},
    {kHeader, RuleTime::kPaint, 0, 0, kFeatureHeader, &StyleSettings::boHDFlag, kHdsHotTrack,
     &StyleSettings::dwHDExStyle, kControlStyleBits, nullptr, 0},
};

}  // namespace

const StyleRule* CreationRuleFor(ControlKind kind, uint32_t requested) {
    for (const StyleRule& rule : kStyleRules) {
        if (rule.kind == kind && rule.when == RuleTime::kCreation && RuleHolds(rule, requested)) return &rule;
    }
    return nullptr;
}

const StyleRule* PaintRuleOf(ControlKind kind) {
    for (const StyleRule& rule : kStyleRules) {
        if (rule.kind == kind && rule.when == RuleTime::kPaint) return &rule;
    }
    return nullptr;
}

bool ActsOnlyAtCreation(ControlKind kind, uint32_t requested) {
    const StyleRule* paint = PaintRuleOf(kind);
    return CreationRuleFor(kind, requested) != nullptr && (paint == nullptr || !RuleHolds(*paint, requested));
}

StyleWords StyleWordsAfterRules(const StyleSettings& settings, ControlKind kind, StyleWords made) {
    StyleWords words = made;
    const StyleRule* creation = CreationRuleFor(kind, made.style);
    if (creation != nullptr && RuleIsOn(settings, *creation))
        words.style = MergeStyleBits(creation->styleMask, words.style, WantedStyleBits(settings, *creation));
    const StyleRule* paint = PaintRuleOf(kind);
    if (paint == nullptr || !RuleIsOn(settings, *paint) || !RuleHolds(*paint, words.style)) return words;
    if (paint->styleMask != 0) words.style = MergeStyleBits(paint->styleMask, words.style, WantedStyleBits(settings, *paint));
    if (paint->extendedWanted != nullptr &&
        (words.extended & paint->extendedCompareMask) != WantedExtendedBits(settings, *paint))
        words.extended = WantedExtendedBits(settings, *paint);
    return words;
}
