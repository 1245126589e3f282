// What a control gets of a record by the engine's two merges, creation then paint: the
// design's bits for each choice alone, with the kind's switch on and off.
#include <gtest/gtest.h>

#include "common/style_merges.h"

namespace {

typedef int32_t StyleSettings::*Field;

struct WordsCase {
    const char* what;
    ControlKind kind;
    Field flag;
    Field choice;
    int32_t value;
    StyleWords made;
    StyleWords expected;  // with the switch on; off, the control stays as made
};

// clang-format off
const WordsCase kCases[] = {
    {"tree, track select", kTreeView, &StyleSettings::boTVFlag, &StyleSettings::dwTVExStyle, 0x0200, {0x0007, 0},
     {0x0207, 0}},
    {"tree, check boxes", kTreeView, &StyleSettings::boTVFlag, &StyleSettings::dwTVExStyle, 0x0100, {0x0007, 0},
     {0x0107, 0}},
    {"tree, full row", kTreeView, &StyleSettings::boTVFlag, &StyleSettings::dwTVExStyle, 0x1000, {0x0007, 0},
     {0x1007, 0}},
    {"tree, nothing chosen takes its own bits away", kTreeView, &StyleSettings::boTVFlag, &StyleSettings::dwTVExStyle,
     0, {0x1307, 0}, {0x0007, 0}},
    {"list, grid lines", kListView, &StyleSettings::boLVFlag, &StyleSettings::dwLVExStyle, 0x0001, {0x0001, 0},
     {0x0001, 0x0001}},
    {"list, check boxes", kListView, &StyleSettings::boLVFlag, &StyleSettings::dwLVExStyle, 0x0004, {0x0001, 0},
     {0x0001, 0x0004}},
    {"list, underline hot", kListView, &StyleSettings::boLVFlag, &StyleSettings::dwLVExStyle, 0x0800,
     {0x0001, 0x0020}, {0x0001, 0x0800}},
    {"tool bar, flat", kToolbar, &StyleSettings::boTBFlag, &StyleSettings::dwTBExStyle, 0x0800, {0x0004, 0},
     {0x0804, 0}},
    {"tabs, hot track", kTabControl, &StyleSettings::boTCFlag, &StyleSettings::dwTCExStyle, 0x0040, {0, 0},
     {0x0040, 0}},
    {"tabs, at the bottom", kTabControl, &StyleSettings::boTCFlag, &StyleSettings::dwTCExStyle, 0x0002, {0, 0},
     {0x0002, 0}},
    {"tabs, on the right", kTabControl, &StyleSettings::boTCFlag, &StyleSettings::dwTCExStyle, 0x0082, {0, 0},
     {0x0082, 0}},
    {"tabs, flat buttons not for plain tabs", kTabControl, &StyleSettings::boTCFlag, &StyleSettings::dwTCExStyle,
     0x0008, {0, 0}, {0, 0}},
    {"button tabs, flat buttons", kTabControl, &StyleSettings::boTCFlag, &StyleSettings::dwTCExStyle, 0x0008,
     {0x0100, 0}, {0x0108, 0}},
    {"button tabs, no hot track", kTabControl, &StyleSettings::boTCFlag, &StyleSettings::dwTCExStyle, 0x0040,
     {0x0100, 0}, {0x0100, 0}},
    {"button tabs, flat separators", kTabControl, &StyleSettings::boTCFlag, &StyleSettings::dwTCExStyle2, 0x0001,
     {0x0100, 0}, {0x0100, 0x0001}},
    {"plain tabs, no separators", kTabControl, &StyleSettings::boTCFlag, &StyleSettings::dwTCExStyle2, 0x0001,
     {0, 0}, {0, 0}},
    {"header, hot track", kHeader, &StyleSettings::boHDFlag, &StyleSettings::dwHDExStyle, 0x0004, {0x0002, 0},
     {0x0006, 0}},
    {"progress bar, smooth", kProgressBar, &StyleSettings::boPBFlag, &StyleSettings::dwPBExStyle, 0x0001, {0, 0},
     {0x0001, 0}},
    {"track bar, tool tips", kTrackBar, &StyleSettings::boTRFlag, &StyleSettings::dwTRExStyle, 0x0100, {0x0001, 0},
     {0x0101, 0}},
};
// clang-format on

TEST(StyleWordsAfterMerges, EachChoiceAloneGivesTheDesignsBitsAndTheSwitchOffNone) {
    for (const WordsCase& c : kCases) {
        SCOPED_TRACE(c.what);
        StyleSettings settings = {};
        settings.*c.choice = c.value;
        const StyleWords off = StyleWordsAfterMerges(settings, c.kind, c.made);
        EXPECT_EQ(off.style, c.made.style);
        EXPECT_EQ(off.extended, c.made.extended);
        settings.*c.flag = 1;
        const StyleWords on = StyleWordsAfterMerges(settings, c.kind, c.made);
        EXPECT_EQ(on.style, c.expected.style);
        EXPECT_EQ(on.extended, c.expected.extended);
    }
}

// Progress and track bars and plain tabs change only when made: a sample of them is
// made again when their choice changes.
TEST(StyleWordsAfterMerges, WhatChangesOnlyAtCreation) {
    const struct {
        ControlKind kind;
        uint32_t made;
        bool onlyAtCreation;
    } cases[] = {{kProgressBar, 0, true}, {kTrackBar, 0, true}, {kTabControl, 0, true}, {kTabControl, 0x0100, false},
                 {kTreeView, 0, false},   {kToolbar, 0, false}, {kHeader, 0, false},    {kListView, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ActsOnlyAtCreation(c.kind, c.made), c.onlyAtCreation) << c.kind << " " << c.made;
}

}  // namespace
