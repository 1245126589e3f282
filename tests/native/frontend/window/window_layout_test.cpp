#include "window/window_layout.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cwctype>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "ground/language_choice.h"
#include "ground/texts.h"
#include "ground/twips.h"
#include "window/settings_mapping.h"

namespace {

TEST(TwipsToPixels, ScalesWithTheScreen) {
    struct Case {
        int twips;
        int dpi;
        int pixels;
    };
    const Case cases[] = {
        {6495, 96, 433},  {5550, 96, 370}, {15, 96, 1}, {255, 96, 17}, {0, 96, 0}, {255, 120, 21},  // 21.25
        {1212, 120, 101},                                                                           // 101.0
        {6, 120, 1},                                                                                // 0.5 rounds up
        {255, 144, 26},                                                                             // 25.5
        {-15, 96, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << "@" << c.dpi;
}

TEST(FormLayout, IdsAreUniqueAndParentsComeFirst) {
    std::set<int> seen;
    for (const ControlRow& row : FormLayout()) {
        EXPECT_TRUE(seen.insert(row.id).second) << row.name;
        if (row.parent == IDC_SETTINGS_WINDOW) continue;
        const ControlRow* parent = FindControlRow(row.parent);
        ASSERT_NE(parent, nullptr) << row.name;
        EXPECT_TRUE(seen.count(parent->id)) << row.name << " is created before its parent";
        EXPECT_TRUE(parent->kind == LayoutKind::Page || parent->kind == LayoutKind::Frame) << row.name;
    }
    for (const MenuRow& item : kPopupMenu) EXPECT_TRUE(seen.insert(item.id).second) << item.name;
}

constexpr LayoutKind Tab = LayoutKind::TabStrip;
constexpr LayoutKind Pic = LayoutKind::Page;
constexpr LayoutKind Chk = LayoutKind::CheckBox;
constexpr LayoutKind Opt = LayoutKind::OptionButton;
constexpr LayoutKind Cbo = LayoutKind::DropDownList;
constexpr LayoutKind Frm = LayoutKind::Frame;
constexpr LayoutKind Lbl = LayoutKind::Label;
constexpr LayoutKind Lnk = LayoutKind::LinkLabel;
constexpr LayoutKind Img = LayoutKind::Image;
constexpr LayoutKind Cmd = LayoutKind::CommandButton;

// The window as its design tables give it, typed from them and not from the layout
// source, so that a caption, a rectangle, a parent or a flag changed there shows.
// A row as the design gives it, with its texts in Japanese.
struct ExpectedRow {
    ControlId id;
    const char* name;
    LayoutKind kind;
    const wchar_t* caption;
    ControlId parent;
    TwipsRect rect;
    unsigned flags;
    const wchar_t* tip;
};

// clang-format off
const ExpectedRow kExpectedRows[] = {
    {IDC_PAGE_TABS, "IDC_PAGE_TABS", Tab, nullptr, IDC_SETTINGS_WINDOW, {120, 120, 6255, 4815}, kNoFlags, nullptr},

    {PageId(0), "IDC_FIRST_PAGE(0)", Pic, nullptr, IDC_SETTINGS_WINDOW, {240, 720, 6015, 4095}, kNoFlags, nullptr},
    {IDC_TREE_VIEW_ON, "IDC_TREE_VIEW_ON", Chk, L"ツリービューの拡張を有効にする(&T)", PageId(0), {120, 120, 3255, 255}, kNoFlags, nullptr},
    {IDC_LIST_VIEW_ON, "IDC_LIST_VIEW_ON", Chk, L"リストビューの拡張を有効にする(&L)", PageId(0), {120, 360, 3255, 255}, kNoFlags, nullptr},
    {IDC_TOOL_BAR_ON, "IDC_TOOL_BAR_ON", Chk, L"ツールバーの拡張を有効にする(&O)", PageId(0), {120, 600, 3375, 255}, kNoFlags, nullptr},
    {IDC_TAB_ON, "IDC_TAB_ON", Chk, L"タブの拡張を有効にする(&B)", PageId(0), {120, 840, 3255, 255}, kNoFlags, nullptr},
    {IDC_HEADER_ON, "IDC_HEADER_ON", Chk, L"ヘッダの拡張を有効にする(&D)", PageId(0), {120, 1080, 3255, 255}, kNoFlags, nullptr},
    {IDC_PROGRESS_BAR_ON, "IDC_PROGRESS_BAR_ON", Chk, L"プログレスバーの拡張を有効にする(&P)", PageId(0), {120, 1320, 3255, 255}, kNoFlags, nullptr},
    {IDC_TRACK_BAR_ON, "IDC_TRACK_BAR_ON", Chk, L"トラックバーの拡張を有効にする(&R)", PageId(0), {120, 1560, 3255, 255}, kNoFlags, nullptr},
    {IDC_SINGLE_CLICK, "IDC_SINGLE_CLICK", Chk, L"シングルクリック(&S)", PageId(0), {120, 1920, 3255, 255}, kNoFlags, nullptr},
    {IDC_CLEAR_AT_EXIT, "IDC_CLEAR_AT_EXIT", Chk, L"終了時拡張スタイルをクリアする(&C)", PageId(0), {120, 2280, 3255, 255}, kNoFlags, nullptr},
    {IDC_LANGUAGE_LABEL, "IDC_LANGUAGE_LABEL", Lbl, L"表示言語(&G):", PageId(0), {120, 2760, 1200, 180}, kAutoSize, nullptr},
    {IDC_LANGUAGE, "IDC_LANGUAGE", Cbo, nullptr, PageId(0), {120, 3000, 2415, 300}, kNoFlags, nullptr},

    {PageId(1), "IDC_FIRST_PAGE(1)", Pic, nullptr, IDC_SETTINGS_WINDOW, {240, 720, 6015, 4095}, kHidden, nullptr},
    {IDC_TV_TRACK_SELECT, "IDC_TV_TRACK_SELECT", Chk, L"マウス位置で自動選択(&M)", PageId(1), {120, 120, 2895, 255}, kNoFlags, nullptr},
    {IDC_TV_CHECK_BOXES, "IDC_TV_CHECK_BOXES", Chk, L"チェックボックスの表示(&B)", PageId(1), {120, 360, 2895, 255}, kNoFlags, nullptr},
    {IDC_TV_FULL_ROW_SELECT, "IDC_TV_FULL_ROW_SELECT", Chk, L"1行全て選択状態(&F)", PageId(1), {120, 600, 2895, 255}, kNoFlags, nullptr},

    {PageId(2), "IDC_FIRST_PAGE(2)", Pic, nullptr, IDC_SETTINGS_WINDOW, {240, 720, 6015, 4095}, kHidden, nullptr},
    {IDC_LV_GRID_LINES, "IDC_LV_GRID_LINES", Chk, L"グリッドラインの表示(&G)", PageId(2), {120, 120, 3015, 255}, kNoFlags, nullptr},
    {IDC_LV_TRACK_SELECT, "IDC_LV_TRACK_SELECT", Chk, L"マウス位置で自動選択(&M)", PageId(2), {120, 360, 3015, 255}, kNoFlags, nullptr},
    {IDC_LV_CHECK_BOXES, "IDC_LV_CHECK_BOXES", Chk, L"チェックボックスの表示(&B)", PageId(2), {120, 600, 3015, 255}, kNoFlags, nullptr},
    {IDC_LV_HEADER_DRAG_DROP, "IDC_LV_HEADER_DRAG_DROP", Chk, L"ヘッダの入れ替え(&D)", PageId(2), {120, 840, 3015, 255}, kNoFlags, nullptr},
    {IDC_LV_FULL_ROW_SELECT, "IDC_LV_FULL_ROW_SELECT", Chk, L"1行全て選択状態(&F)", PageId(2), {120, 1080, 3015, 255}, kNoFlags, nullptr},
    {IDC_LV_ONE_CLICK_ACTIVATE, "IDC_LV_ONE_CLICK_ACTIVATE", Chk, L"1クリックで選択状態(&1)", PageId(2), {120, 1320, 3015, 255}, kNoFlags, nullptr},
    {IDC_LV_TWO_CLICK_ACTIVATE, "IDC_LV_TWO_CLICK_ACTIVATE", Chk, L"2クリックで選択状態(&2)", PageId(2), {120, 1560, 3015, 255}, kNoFlags, nullptr},
    {IDC_LV_UNDERLINE_HOT, "IDC_LV_UNDERLINE_HOT", Chk, L"アンダーライン選択状態(&U)", PageId(2), {120, 1800, 3015, 255}, kNoFlags, nullptr},
    {IDC_LV_UNDERLINE_COLD, "IDC_LV_UNDERLINE_COLD", Chk, L"アンダーライン表示(&C)", PageId(2), {120, 2040, 3015, 255}, kNoFlags, nullptr},
    {IDC_LV_FLAT_SCROLL_BARS, "IDC_LV_FLAT_SCROLL_BARS", Chk, L"フラットスクロールバー(&S)", PageId(2), {120, 2280, 3015, 255}, kNoFlags, nullptr},
    {IDC_LV_SUB_ITEM_IMAGES, "IDC_LV_SUB_ITEM_IMAGES", Chk, L"サブアイテムにイメージ表示", PageId(2), {120, 2520, 3015, 255}, kHidden, nullptr},
    {IDC_LV_AUTO_WIDTH, "IDC_LV_AUTO_WIDTH", Chk, L"ヘッダの列幅自動調整(&W)", PageId(2), {120, 2880, 3015, 255}, kNoFlags, nullptr},
    {IDC_LV_WIDTH_FROM_ITEMS, "IDC_LV_WIDTH_FROM_ITEMS", Opt, L"自動調整する(&T)", PageId(2), {360, 3120, 2775, 255}, kGroupStart, nullptr},
    {IDC_LV_WIDTH_FROM_HEADER, "IDC_LV_WIDTH_FROM_HEADER", Opt, L"ヘッダを含めた自動調整する(&I)", PageId(2), {360, 3360, 2775, 255}, kNoFlags, nullptr},
    {IDC_LV_CLEAR_TEXT_BACK, "IDC_LV_CLEAR_TEXT_BACK", Chk, L"アイテム名の背景を透明化(&P)", PageId(2), {120, 3720, 3015, 255}, kHidden, nullptr},

    {PageId(3), "IDC_FIRST_PAGE(3)", Pic, nullptr, IDC_SETTINGS_WINDOW, {240, 720, 6015, 4095}, kHidden, nullptr},
    {IDC_TB_FLAT, "IDC_TB_FLAT", Chk, L"フラットボタン(&F)", PageId(3), {120, 120, 2895, 255}, kNoFlags, nullptr},

    {PageId(4), "IDC_FIRST_PAGE(4)", Pic, nullptr, IDC_SETTINGS_WINDOW, {240, 720, 6015, 4095}, kHidden, nullptr},
    {IDC_TC_TAB_FRAME, "IDC_TC_TAB_FRAME", Frm, L"タブ", PageId(4), {120, 120, 5775, 1815}, kNoFlags, L"タブ"},
    {IDC_TC_HOT_TRACK, "IDC_TC_HOT_TRACK", Chk, L"マウス位置で自動選択(&M)", IDC_TC_TAB_FRAME, {240, 240, 2895, 255}, kNoFlags, nullptr},
    {IDC_TC_PLACE_LABEL, "IDC_TC_PLACE_LABEL", Lbl, L"位置(&L):", IDC_TC_TAB_FRAME, {240, 600, 600, 180}, kAutoSize, nullptr},
    {IDC_TC_PLACE, "IDC_TC_PLACE", Cbo, nullptr, IDC_TC_TAB_FRAME, {240, 840, 2415, 300}, kNoFlags, nullptr},
    {IDC_TC_BUTTONS_FRAME, "IDC_TC_BUTTONS_FRAME", Frm, L"ボタン", PageId(4), {120, 2040, 5775, 1935}, kNoFlags, L"ボタン"},
    {IDC_TC_FLAT_BUTTONS, "IDC_TC_FLAT_BUTTONS", Chk, L"フラットボタン(&F)", IDC_TC_BUTTONS_FRAME, {240, 240, 2895, 255}, kNoFlags, nullptr},
    {IDC_TC_FLAT_SEPARATORS, "IDC_TC_FLAT_SEPARATORS", Chk, L"フラットセパレータ(&S)", IDC_TC_BUTTONS_FRAME, {240, 480, 2895, 255}, kNoFlags, nullptr},

    {PageId(5), "IDC_FIRST_PAGE(5)", Pic, nullptr, IDC_SETTINGS_WINDOW, {240, 720, 6015, 4095}, kHidden, nullptr},
    {IDC_HD_HOT_TRACK, "IDC_HD_HOT_TRACK", Chk, L"マウス位置で自動選択(&M)", PageId(5), {120, 120, 2895, 255}, kNoFlags, nullptr},
    {PageId(6), "IDC_FIRST_PAGE(6)", Pic, nullptr, IDC_SETTINGS_WINDOW, {240, 720, 6015, 4095}, kHidden, nullptr},
    {IDC_PB_SMOOTH, "IDC_PB_SMOOTH", Chk, L"スムーズバー(&S)", PageId(6), {120, 120, 2895, 255}, kNoFlags, nullptr},
    {PageId(7), "IDC_FIRST_PAGE(7)", Pic, nullptr, IDC_SETTINGS_WINDOW, {240, 720, 6015, 4095}, kHidden, nullptr},
    {IDC_TR_TOOL_TIPS, "IDC_TR_TOOL_TIPS", Chk, L"ツールチップ(&T)", PageId(7), {120, 120, 2895, 255}, kNoFlags, nullptr},
    {PageId(8), "IDC_FIRST_PAGE(8)", Pic, nullptr, IDC_SETTINGS_WINDOW, {240, 720, 6015, 4095}, kHidden, nullptr},
    {IDC_MENU_HOT_TRACK, "IDC_MENU_HOT_TRACK", Chk, L"マウス位置で自動選択(&M)", PageId(8), {120, 120, 2895, 255}, kNoFlags, nullptr},

    {PageId(9), "IDC_FIRST_PAGE(9)", Pic, nullptr, IDC_SETTINGS_WINDOW, {240, 720, 6015, 4095}, kHidden, nullptr},
    {IDC_ABOUT_ICON, "IDC_ABOUT_ICON", Img, nullptr, PageId(9), {240, 240, 480, 480}, kNoFlags, nullptr},
    {IDC_ABOUT_NAME, "IDC_ABOUT_NAME", Lbl, nullptr, PageId(9), {960, 480, 4755, 225}, kBoldFont, nullptr},
    {IDC_ABOUT_VERSION, "IDC_ABOUT_VERSION", Lbl, nullptr, PageId(9), {5010, 840, 705, 180}, kBoldFont | kRightAligned | kAutoSize, nullptr},
    {IDC_ABOUT_COPYRIGHT, "IDC_ABOUT_COPYRIGHT", Lbl, nullptr, PageId(9), {960, 1200, 4815, 255}, kNoFlags, nullptr},
    {IDC_ABOUT_DESCRIPTION, "IDC_ABOUT_DESCRIPTION", Lbl, nullptr, PageId(9), {960, 1800, 4815, 1140}, kWraps, nullptr},
    {IDC_HOME_PAGE_CAPTION, "IDC_HOME_PAGE_CAPTION", Lbl, L"Web Page", PageId(9), {3240, 3360, 750, 180}, kAutoSize, nullptr},
    {IDC_HOME_PAGE_LINK, "IDC_HOME_PAGE_LINK", Lnk, L"World Wide Quesk", PageId(9), {4200, 3360, 1305, 180}, kAutoSize, nullptr},
    {IDC_MAIL_CAPTION, "IDC_MAIL_CAPTION", Lbl, L"E-Mail", PageId(9), {3240, 3720, 510, 180}, kAutoSize, nullptr},
    {IDC_MAIL_LINK, "IDC_MAIL_LINK", Lnk, L"Powered by Quesk", PageId(9), {4200, 3720, 1350, 180}, kAutoSize, nullptr},

    {IDC_OK_BUTTON, "IDC_OK_BUTTON", Cmd, L"OK", IDC_SETTINGS_WINDOW, {1200, 5040, 1215, 375}, kDefaultButton, nullptr},
    {IDC_CANCEL_BUTTON, "IDC_CANCEL_BUTTON", Cmd, L"キャンセル", IDC_SETTINGS_WINDOW, {2520, 5040, 1215, 375}, kNoFlags, nullptr},
    {IDC_APPLY_BUTTON, "IDC_APPLY_BUTTON", Cmd, L"適用(&A)", IDC_SETTINGS_WINDOW, {3840, 5040, 1215, 375}, kNoFlags, nullptr},
    {IDC_HELP_BUTTON, "IDC_HELP_BUTTON", Cmd, L"ヘルプ(&H)", IDC_SETTINGS_WINDOW, {5160, 5040, 1215, 375}, kNoFlags, nullptr},
};
// clang-format on

// Text compared unit by unit, so a look-alike character or a missing caption shows.
std::wstring Shown(const wchar_t* text) { return text == nullptr ? L"(none)" : text; }
std::wstring Shown(TextId id) { return id == kNoCaption ? L"(none)" : Text(id); }

const LanguageId kLanguages[] = {kJapanese, kEnglish};

TEST(FormLayout, EveryRowInOrderAsTheDesignTablesGiveIt) {
    UseLanguage(kJapanese);
    const LayoutRows rows = FormLayout();
    ASSERT_EQ(rows.count, std::size(kExpectedRows));
    for (std::size_t i = 0; i < rows.count; ++i) {
        const ControlRow& row = rows.first[i];
        const ExpectedRow& want = kExpectedRows[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(row.id, want.id);
        EXPECT_STREQ(row.name, want.name);
        EXPECT_EQ(row.kind, want.kind);
        EXPECT_EQ(Shown(row.caption), Shown(want.caption));
        EXPECT_EQ(row.parent, want.parent);
        EXPECT_EQ(row.rect.left, want.rect.left);
        EXPECT_EQ(row.rect.top, want.rect.top);
        EXPECT_EQ(row.rect.width, want.rect.width);
        EXPECT_EQ(row.rect.height, want.rect.height);
        EXPECT_EQ(row.flags, want.flags);
        EXPECT_EQ(Shown(row.tip), Shown(want.tip));
    }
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
    const ControlRow* separators = FindControlRow(IDC_TC_FLAT_SEPARATORS);
    ASSERT_NE(separators, nullptr);
    EXPECT_EQ(HolderOf(*separators), PageId(4));
    const TwipsRect placed = PlacementOnHolder(*separators);
    EXPECT_EQ(placed.left, 120 + 240);
    EXPECT_EQ(placed.top, 2040 + 480);
    EXPECT_EQ(placed.width, 2895);
    const ControlRow* flag = FindControlRow(IDC_TREE_VIEW_ON);
    EXPECT_EQ(HolderOf(*flag), PageId(0));
    EXPECT_EQ(PlacementOnHolder(*flag).top, 120);
}

// The page a control is seen on: its holder, or every page for the window's buttons.
int PageOf(const ControlRow& row) {
    const ControlId holder = HolderOf(row);
    return holder == IDC_SETTINGS_WINDOW ? -1 : holder - IDC_FIRST_PAGE;
}

wchar_t AccessKey(TextId id) {
    if (id == kNoCaption) return 0;
    for (const wchar_t* c = Text(id).c_str(); *c != L'\0'; ++c) {
        if (c[0] == L'&' && c[1] != L'\0' && c[1] != L'&') return static_cast<wchar_t>(std::towupper(c[1]));
    }
    return 0;
}

TEST(FormLayout, AccessKeysAreUniqueOnEveryPageInEveryLanguage) {
    for (const LanguageId language : kLanguages) {
        UseLanguage(language);
        for (int page = 0; page < kPageCount; ++page) {
            std::map<wchar_t, const char*> owners;
            for (const ControlRow& row : FormLayout()) {
                const int on = PageOf(row);
                if ((on != page && on != -1) || (row.flags & kHidden) != 0 || row.kind == LayoutKind::Page) continue;
                const wchar_t key = AccessKey(row.caption);
                if (key == 0) continue;
                const auto placed = owners.emplace(key, row.name);
                EXPECT_TRUE(placed.second) << row.name << " and " << placed.first->second << " on page " << page
                                           << " in language " << language;
            }
        }
    }
}

TEST(FormLayout, LocateLabelStandsRightBeforeItsList) {
    const ControlRow* previous = nullptr;
    for (const ControlRow& row : FormLayout()) {
        if (row.id == IDC_TC_PLACE) {
            ASSERT_NE(previous, nullptr);
            EXPECT_EQ(previous->id, IDC_TC_PLACE_LABEL);
        }
        previous = &row;
    }
}

TEST(FormLayout, OnlyTheOptionPairFormsAGroup) {
    const ControlRow* first = FindControlRow(IDC_LV_WIDTH_FROM_ITEMS);
    const ControlRow* second = FindControlRow(IDC_LV_WIDTH_FROM_HEADER);
    EXPECT_NE(first->flags & kGroupStart, 0u);
    EXPECT_EQ(second->flags & kGroupStart, 0u);
    EXPECT_EQ(second->kind, LayoutKind::OptionButton);
    int options = 0;
    for (const ControlRow& row : FormLayout()) options += row.kind == LayoutKind::OptionButton;
    EXPECT_EQ(options, 2);
}

TEST(PopupMenu, ItemsInOrderWithTheUpdateItemKeptOut) {
    struct ExpectedItem {
        ControlId id;
        const char* name;
        const wchar_t* caption;
        unsigned flags;
    };
    UseLanguage(kJapanese);
    const ExpectedItem expected[] = {
        {IDM_SETTINGS, "IDM_SETTINGS", L"設定(&S)...", kMenuNoFlags},
        {IDM_UPDATE, "IDM_UPDATE", L"更新(&U)", kMenuHidden},
        {IDM_ABOUT, "IDM_ABOUT", L"バージョン情報(&A)...", kMenuNoFlags},
        {IDM_SEPARATOR_1, "IDM_SEPARATOR_1", nullptr, kMenuSeparator},
        {IDM_EXCLUDED_PROGRAMS, "IDM_EXCLUDED_PROGRAMS", L"除外するプログラム(&E)...", kMenuNoFlags},
        {IDM_PROGRAM_RULES, "IDM_PROGRAM_RULES", L"プログラムごとの機能(&F)...", kMenuNoFlags},
        {IDM_STATUS, "IDM_STATUS", L"動作状況(&I)...", kMenuNoFlags},
        {IDM_PAUSE, "IDM_PAUSE", L"一時停止(&P)", kMenuNoFlags},
        {IDM_START_WITH_WINDOWS, "IDM_START_WITH_WINDOWS", L"Windows の起動時に開始(&W)", kMenuNoFlags},
        {IDM_RESTART_AS_ADMIN, "IDM_RESTART_AS_ADMIN", L"管理者として再起動(&R)", kMenuNoFlags},
        {IDM_SEPARATOR_2, "IDM_SEPARATOR_2", nullptr, kMenuSeparator},
        {IDM_EXIT, "IDM_EXIT", L"終了(&X)", kMenuNoFlags},
    };
    ASSERT_EQ(std::size(expected), static_cast<std::size_t>(kPopupMenuRowCount));
    for (int i = 0; i < kPopupMenuRowCount; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(kPopupMenu[i].id, expected[i].id);
        EXPECT_STREQ(kPopupMenu[i].name, expected[i].name);
        EXPECT_EQ(Shown(kPopupMenu[i].caption), Shown(expected[i].caption));
        EXPECT_EQ(kPopupMenu[i].flags, expected[i].flags);
    }
}

TEST(PopupMenu, AccessKeysOfTheShownItemsAreUniqueInEveryLanguage) {
    for (const LanguageId language : kLanguages) {
        UseLanguage(language);
        std::map<wchar_t, const char*> owners;
        for (const MenuRow& item : kPopupMenu) {
            if ((item.flags & (kMenuHidden | kMenuSeparator)) != 0) continue;
            const wchar_t key = AccessKey(item.caption);
            EXPECT_NE(key, 0) << item.name << " has no access key";
            const auto placed = owners.emplace(key, item.name);
            EXPECT_TRUE(placed.second) << item.name << " and " << placed.first->second;
        }
    }
}

TEST(SettingsMap, EveryRowNamesAControlOfTheRightKind) {
    for (int i = 0; i < kSettingsMapCount; ++i) {
        const MapRow& row = kSettingsMap[i];
        const ControlRow* control = FindControlRow(row.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->flags & kHidden, 0u) << control->name;
        const LayoutKind want = row.kind == MapKind::Locate ? LayoutKind::DropDownList : LayoutKind::CheckBox;
        EXPECT_EQ(control->kind, want) << control->name;
    }
}

}  // namespace
