#include "form_layout.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <map>
#include <set>
#include <string>

#include "settings_mapping.h"
#include "twips.h"

namespace {

TEST(TwipsToPixels, ScalesWithTheScreen) {
    struct Case {
        int twips;
        int dpi;
        int pixels;
    };
    const Case cases[] = {
        {6495, 96, 433}, {5550, 96, 370}, {15, 96, 1}, {255, 96, 17}, {0, 96, 0},
        {255, 120, 21},   // 21.25
        {1212, 120, 101},  // 101.0
        {6, 120, 1},       // 0.5 rounds up
        {255, 144, 26},    // 25.5
        {-15, 96, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << "@" << c.dpi;
}

TEST(FormLayout, IdsAreUniqueAndParentsComeFirst) {
    std::set<int> seen;
    for (const ControlRow& row : FormLayout()) {
        EXPECT_TRUE(seen.insert(row.id).second) << row.name;
        if (row.parent == kWindow) continue;
        const ControlRow* parent = FindControlRow(row.parent);
        ASSERT_NE(parent, nullptr) << row.name;
        EXPECT_TRUE(seen.count(parent->id)) << row.name << " is created before its parent";
        EXPECT_TRUE(parent->kind == ControlKind::Page || parent->kind == ControlKind::Frame) << row.name;
    }
    for (const MenuRow& item : kPopupMenu) EXPECT_TRUE(seen.insert(item.id).second) << item.name;
}

TEST(FormLayout, TenStackedPagesOnlyTheFirstShown) {
    int pages = 0;
    for (const ControlRow& row : FormLayout()) {
        if (row.kind != ControlKind::Page) continue;
        EXPECT_EQ(row.id, PageId(pages)) << row.name;
        EXPECT_EQ(row.parent, kWindow);
        EXPECT_EQ(row.rect.left, 240);
        EXPECT_EQ(row.rect.top, 720);
        EXPECT_EQ(row.rect.width, 6015);
        EXPECT_EQ(row.rect.height, 4095);
        EXPECT_EQ((row.flags & kHidden) != 0, pages != 0) << row.name;
        ++pages;
    }
    EXPECT_EQ(pages, kPageCount);
}

// Catches a mistyped coordinate: every control fits inside what holds it.
TEST(FormLayout, ControlsLieInsideTheirParent) {
    for (const ControlRow& row : FormLayout()) {
        int width = kClientWidthTwips;
        int height = kClientHeightTwips;
        if (const ControlRow* parent = FindControlRow(row.parent)) {
            width = parent->rect.width;
            height = parent->rect.height;
        }
        EXPECT_GE(row.rect.left, 0) << row.name;
        EXPECT_GE(row.rect.top, 0) << row.name;
        EXPECT_LE(row.rect.left + row.rect.width, width) << row.name;
        EXPECT_LE(row.rect.top + row.rect.height, height) << row.name;
    }
}

TEST(FormLayout, FrameChildrenArePlacedOnTheFramesPage) {
    const ControlRow* separators = FindControlRow(chkTCFlatSeparators);
    ASSERT_NE(separators, nullptr);
    EXPECT_EQ(HolderOf(*separators), PageId(4));
    const TwipsRect placed = PlacementOnHolder(*separators);
    EXPECT_EQ(placed.left, 120 + 240);
    EXPECT_EQ(placed.top, 2040 + 480);
    EXPECT_EQ(placed.width, 2895);
    const ControlRow* flag = FindControlRow(chkTVFlag);
    EXPECT_EQ(HolderOf(*flag), PageId(0));
    EXPECT_EQ(PlacementOnHolder(*flag).top, 120);
}

// The page a control is seen on: its holder, or every page for the window's buttons.
int PageOf(const ControlRow& row) {
    const ControlId holder = HolderOf(row);
    return holder == kWindow ? -1 : holder - picSetting;
}

wchar_t AccessKey(const wchar_t* caption) {
    for (const wchar_t* c = caption; c != nullptr && *c != L'\0'; ++c) {
        if (c[0] == L'&' && c[1] != L'\0' && c[1] != L'&') return static_cast<wchar_t>(std::towupper(c[1]));
    }
    return 0;
}

TEST(FormLayout, AccessKeysAreUniqueOnEveryPage) {
    for (int page = 0; page < kPageCount; ++page) {
        std::map<wchar_t, const char*> owners;
        for (const ControlRow& row : FormLayout()) {
            const int on = PageOf(row);
            if ((on != page && on != -1) || (row.flags & kHidden) != 0 || row.kind == ControlKind::Page) continue;
            const wchar_t key = AccessKey(row.caption);
            if (key == 0) continue;
            const auto placed = owners.emplace(key, row.name);
            EXPECT_TRUE(placed.second) << row.name << " and " << placed.first->second << " on page " << page;
        }
    }
}

TEST(FormLayout, LocateLabelStandsRightBeforeItsList) {
    const ControlRow* previous = nullptr;
    for (const ControlRow& row : FormLayout()) {
        if (row.id == cboLocate) {
            ASSERT_NE(previous, nullptr);
            EXPECT_EQ(previous->id, lblLocate);
        }
        previous = &row;
    }
}

TEST(FormLayout, OnlyTheOptionPairFormsAGroup) {
    const ControlRow* first = FindControlRow(optLVAutoSize);
    const ControlRow* second = FindControlRow(optLVAutoUseHeader);
    EXPECT_NE(first->flags & kGroupStart, 0u);
    EXPECT_EQ(second->flags & kGroupStart, 0u);
    EXPECT_EQ(second->kind, ControlKind::OptionButton);
    int options = 0;
    for (const ControlRow& row : FormLayout()) options += row.kind == ControlKind::OptionButton;
    EXPECT_EQ(options, 2);
}

TEST(PopupMenu, ItemsInOrderWithTheUpdateItemKeptOut) {
    const ControlId order[] = {mnuPConfig, mnuPUpdate, mnuPAbout, mnuSep, mnuPExit};
    for (int i = 0; i < kPopupMenuRowCount; ++i) EXPECT_EQ(kPopupMenu[i].id, order[i]);
    EXPECT_NE(kPopupMenu[1].flags & kMenuHidden, 0u);
    EXPECT_NE(kPopupMenu[3].flags & kMenuSeparator, 0u);
    for (int i : {0, 2, 4}) EXPECT_EQ(kPopupMenu[i].flags, 0u) << kPopupMenu[i].name;
}

TEST(SettingsMap, EveryRowNamesAControlOfTheRightKind) {
    for (int i = 0; i < kSettingsMapCount; ++i) {
        const MapRow& row = kSettingsMap[i];
        const ControlRow* control = FindControlRow(row.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->flags & kHidden, 0u) << control->name;
        const ControlKind want = row.kind == MapKind::Locate ? ControlKind::DropDownList : ControlKind::CheckBox;
        EXPECT_EQ(control->kind, want) << control->name;
    }
}

}  // namespace
