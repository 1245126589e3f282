// The samples' places: each inside its page (and its frame), none over a control of
// the layout, and texts that take no access key.
#include <gtest/gtest.h>

#include <cwchar>
#include <vector>

#include "ground/language_choice.h"
#include "window/window_layout.h"

namespace {

bool Overlap(const TwipsRect& a, const TwipsRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

bool Inside(const TwipsRect& inner, const TwipsRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

ControlId PageOf(const SampleRow& sample) {
    const ControlRow* parent = FindControlRow(sample.parent);
    return parent->kind == LayoutKind::Frame ? parent->parent : sample.parent;
}

// The sample's rectangles on its page; the note only where there is one.
std::vector<TwipsRect> PartsOf(const SampleRow& sample) {
    std::vector<TwipsRect> parts = {PlacementOnHolder(sample.parent, sample.labelRect),
                                    PlacementOnHolder(sample.parent, sample.rect)};
    if (sample.noteRect.width > 0) parts.push_back(PlacementOnHolder(sample.parent, sample.noteRect));
    return parts;
}

TEST(SampleLayout, EverySampleLiesInsideItsPageAndFrameAndOverNoControl) {
    for (const SampleRow& sample : kSampleRows) {
        SCOPED_TRACE(sample.kind);
        const ControlRow* page = FindControlRow(PageOf(sample));
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->kind, LayoutKind::Page);
        const ControlRow* parent = FindControlRow(sample.parent);
        for (const TwipsRect& part : PartsOf(sample)) {
            EXPECT_TRUE(Inside(part, {0, 0, page->rect.width, page->rect.height}));
            if (parent->kind == LayoutKind::Frame) EXPECT_TRUE(Inside(part, PlacementOnHolder(*parent)));
            for (const ControlRow& row : FormLayout()) {
                if (HolderOf(row) != page->id || row.kind == LayoutKind::Frame) continue;
                EXPECT_FALSE(Overlap(part, PlacementOnHolder(row))) << row.name;
            }
        }
        const std::vector<TwipsRect> parts = PartsOf(sample);
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(Overlap(parts[i], parts[j])) << i << " " << j;
    }
}

TEST(SampleLayout, OneSampleOnEachControlsPageAndTwoOnTheTabPage) {
    const struct {
        ControlId page;
        ControlKind kind;
        int count;
    } expected[] = {{PageId(1), kTreeView, 1},   {PageId(2), kListView, 1}, {PageId(3), kToolbar, 1},
                    {PageId(4), kTabControl, 2}, {PageId(5), kHeader, 1},   {PageId(6), kProgressBar, 1},
                    {PageId(7), kTrackBar, 1}};
    for (const auto& e : expected) {
        int found = 0;
        for (const SampleRow& sample : kSampleRows) found += PageOf(sample) == e.page && sample.kind == e.kind;
        EXPECT_EQ(found, e.count) << e.page;
    }
    EXPECT_EQ(kSampleRows[3].parent, IDC_TC_TAB_FRAME);
    EXPECT_EQ(kSampleRows[4].parent, IDC_TC_BUTTONS_FRAME);
    EXPECT_EQ(kSampleRows[4].ownStyle & 0x0100u, 0x0100u) << "the frame ボタン's sample has button tabs";
}

TEST(SampleLayout, TheTextsTakeNoAccessKeyInEitherLanguage) {
    UseLanguage(kJapanese);
    EXPECT_EQ(Text(kSampleLabel), L"見本");
    EXPECT_EQ(FormatText(kOpenedNote, {L"報告書"}), L"報告書を開きました");
    std::vector<TextId> texts = {kSampleLabel, kOpenedNote};
    for (TextId column : kSampleColumns) texts.push_back(column);
    for (const auto& row : kSampleListRows)
        for (TextId cell : row) texts.push_back(cell);
    for (const SampleTreeNode& node : kSampleTree) {
        texts.push_back(node.name);
        for (TextId item : node.items) {
            if (item != kNoText) texts.push_back(item);
        }
    }
    for (TextId tab : kSampleTabs) texts.push_back(tab);
    for (LanguageId language : {kJapanese, kEnglish}) {
        UseLanguage(language);
        for (TextId text : texts) {
            SCOPED_TRACE(text);
            EXPECT_FALSE(Text(text).empty());
            EXPECT_EQ(Text(text).find(L'&'), std::wstring::npos);
        }
    }
}

}  // namespace
