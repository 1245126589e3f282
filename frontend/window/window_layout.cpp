#include "window/window_layout.h"

namespace {

constexpr LayoutKind Chk = LayoutKind::CheckBox;
constexpr LayoutKind Opt = LayoutKind::OptionButton;
constexpr LayoutKind Lbl = LayoutKind::Label;
constexpr LayoutKind Pic = LayoutKind::Page;
constexpr LayoutKind Cmd = LayoutKind::CommandButton;

constexpr TwipsRect kPageRect{240, 720, 6015, 4095};

}  // namespace

namespace {

const ControlRow kFormLayout[] = {
    {IDC_PAGE_TABS, "IDC_PAGE_TABS", LayoutKind::TabStrip, nullptr, IDC_SETTINGS_WINDOW, {120, 120, 6255, 4815}, kNoFlags, nullptr},

    {PageId(0), "IDC_FIRST_PAGE(0)", Pic, nullptr, IDC_SETTINGS_WINDOW, kPageRect, kNoFlags, nullptr},
    {IDC_TREE_VIEW_ON, "IDC_TREE_VIEW_ON", Chk, L"ツリービューの拡張を有効にする(&T)", PageId(0), {120, 120, 3255, 255}, kNoFlags, nullptr},
    {IDC_LIST_VIEW_ON, "IDC_LIST_VIEW_ON", Chk, L"リストビューの拡張を有効にする(&L)", PageId(0), {120, 360, 3255, 255}, kNoFlags, nullptr},
    {IDC_TOOL_BAR_ON, "IDC_TOOL_BAR_ON", Chk, L"ツールバーの拡張を有効にする(&O)", PageId(0), {120, 600, 3375, 255}, kNoFlags, nullptr},
    {IDC_TAB_ON, "IDC_TAB_ON", Chk, L"タブの拡張を有効にする(&B)", PageId(0), {120, 840, 3255, 255}, kNoFlags, nullptr},
    {IDC_HEADER_ON, "IDC_HEADER_ON", Chk, L"ヘッダの拡張を有効にする(&D)", PageId(0), {120, 1080, 3255, 255}, kNoFlags, nullptr},
    {IDC_PROGRESS_BAR_ON, "IDC_PROGRESS_BAR_ON", Chk, L"プログレスバーの拡張を有効にする(&P)", PageId(0), {120, 1320, 3255, 255}, kNoFlags, nullptr},
    {IDC_TRACK_BAR_ON, "IDC_TRACK_BAR_ON", Chk, L"トラックバーの拡張を有効にする(&R)", PageId(0), {120, 1560, 3255, 255}, kNoFlags, nullptr},
    {IDC_SINGLE_CLICK, "IDC_SINGLE_CLICK", Chk, L"シングルクリック(&S)", PageId(0), {120, 1920, 3255, 255}, kNoFlags, nullptr},
    {IDC_CLEAR_AT_EXIT, "IDC_CLEAR_AT_EXIT", Chk, L"終了時拡張スタイルをクリアする(&C)", PageId(0), {120, 2280, 3255, 255}, kNoFlags, nullptr},

    {PageId(1), "IDC_FIRST_PAGE(1)", Pic, nullptr, IDC_SETTINGS_WINDOW, kPageRect, kHidden, nullptr},
    {IDC_TV_TRACK_SELECT, "IDC_TV_TRACK_SELECT", Chk, L"マウス位置で自動選択(&M)", PageId(1), {120, 120, 2895, 255}, kNoFlags, nullptr},
    {IDC_TV_CHECK_BOXES, "IDC_TV_CHECK_BOXES", Chk, L"チェックボックスの表示(&B)", PageId(1), {120, 360, 2895, 255}, kNoFlags, nullptr},
    {IDC_TV_FULL_ROW_SELECT, "IDC_TV_FULL_ROW_SELECT", Chk, L"1行全て選択状態(&F)", PageId(1), {120, 600, 2895, 255}, kNoFlags, nullptr},

    {PageId(2), "IDC_FIRST_PAGE(2)", Pic, nullptr, IDC_SETTINGS_WINDOW, kPageRect, kHidden, nullptr},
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

    {PageId(3), "IDC_FIRST_PAGE(3)", Pic, nullptr, IDC_SETTINGS_WINDOW, kPageRect, kHidden, nullptr},
    {IDC_TB_FLAT, "IDC_TB_FLAT", Chk, L"フラットボタン(&F)", PageId(3), {120, 120, 2895, 255}, kNoFlags, nullptr},

    {PageId(4), "IDC_FIRST_PAGE(4)", Pic, nullptr, IDC_SETTINGS_WINDOW, kPageRect, kHidden, nullptr},
    {IDC_TC_TAB_FRAME, "IDC_TC_TAB_FRAME", LayoutKind::Frame, L"タブ", PageId(4), {120, 120, 5775, 1815}, kNoFlags, L"タブ"},
    {IDC_TC_HOT_TRACK, "IDC_TC_HOT_TRACK", Chk, L"マウス位置で自動選択(&M)", IDC_TC_TAB_FRAME, {240, 240, 2895, 255}, kNoFlags, nullptr},
    {IDC_TC_PLACE_LABEL, "IDC_TC_PLACE_LABEL", Lbl, L"位置(&L):", IDC_TC_TAB_FRAME, {240, 600, 600, 180}, kAutoSize, nullptr},
    {IDC_TC_PLACE, "IDC_TC_PLACE", LayoutKind::DropDownList, nullptr, IDC_TC_TAB_FRAME, {240, 840, 2415, 300}, kNoFlags, nullptr},
    {IDC_TC_BUTTONS_FRAME, "IDC_TC_BUTTONS_FRAME", LayoutKind::Frame, L"ボタン", PageId(4), {120, 2040, 5775, 1935}, kNoFlags, L"ボタン"},
    {IDC_TC_FLAT_BUTTONS, "IDC_TC_FLAT_BUTTONS", Chk, L"フラットボタン(&F)", IDC_TC_BUTTONS_FRAME, {240, 240, 2895, 255}, kNoFlags, nullptr},
    {IDC_TC_FLAT_SEPARATORS, "IDC_TC_FLAT_SEPARATORS", Chk, L"フラットセパレータ(&S)", IDC_TC_BUTTONS_FRAME, {240, 480, 2895, 255}, kNoFlags, nullptr},

    {PageId(5), "IDC_FIRST_PAGE(5)", Pic, nullptr, IDC_SETTINGS_WINDOW, kPageRect, kHidden, nullptr},
    {IDC_HD_HOT_TRACK, "IDC_HD_HOT_TRACK", Chk, L"マウス位置で自動選択(&M)", PageId(5), {120, 120, 2895, 255}, kNoFlags, nullptr},
    {PageId(6), "IDC_FIRST_PAGE(6)", Pic, nullptr, IDC_SETTINGS_WINDOW, kPageRect, kHidden, nullptr},
    {IDC_PB_SMOOTH, "IDC_PB_SMOOTH", Chk, L"スムーズバー(&S)", PageId(6), {120, 120, 2895, 255}, kNoFlags, nullptr},
    {PageId(7), "IDC_FIRST_PAGE(7)", Pic, nullptr, IDC_SETTINGS_WINDOW, kPageRect, kHidden, nullptr},
    {IDC_TR_TOOL_TIPS, "IDC_TR_TOOL_TIPS", Chk, L"ツールチップ(&T)", PageId(7), {120, 120, 2895, 255}, kNoFlags, nullptr},
    {PageId(8), "IDC_FIRST_PAGE(8)", Pic, nullptr, IDC_SETTINGS_WINDOW, kPageRect, kHidden, nullptr},
    {IDC_MENU_HOT_TRACK, "IDC_MENU_HOT_TRACK", Chk, L"マウス位置で自動選択(&M)", PageId(8), {120, 120, 2895, 255}, kNoFlags, nullptr},

    {PageId(9), "IDC_FIRST_PAGE(9)", Pic, nullptr, IDC_SETTINGS_WINDOW, kPageRect, kHidden, nullptr},
    {IDC_ABOUT_ICON, "IDC_ABOUT_ICON", LayoutKind::Image, nullptr, PageId(9), {240, 240, 480, 480}, kNoFlags, nullptr},
    {IDC_ABOUT_NAME, "IDC_ABOUT_NAME", Lbl, nullptr, PageId(9), {960, 480, 4755, 225}, kBoldFont, nullptr},
    {IDC_ABOUT_VERSION, "IDC_ABOUT_VERSION", Lbl, nullptr, PageId(9), {5010, 840, 705, 180}, kBoldFont | kRightAligned | kAutoSize, nullptr},
    {IDC_ABOUT_COPYRIGHT, "IDC_ABOUT_COPYRIGHT", Lbl, nullptr, PageId(9), {960, 1200, 4815, 255}, kNoFlags, nullptr},
    {IDC_ABOUT_DESCRIPTION, "IDC_ABOUT_DESCRIPTION", Lbl, nullptr, PageId(9), {960, 1800, 4815, 1140}, kWraps, nullptr},
    {IDC_HOME_PAGE_CAPTION, "IDC_HOME_PAGE_CAPTION", Lbl, L"Web Page", PageId(9), {3240, 3360, 750, 180}, kAutoSize, nullptr},
    {IDC_HOME_PAGE_LINK, "IDC_HOME_PAGE_LINK", LayoutKind::LinkLabel, L"World Wide Quesk", PageId(9), {4200, 3360, 1305, 180}, kAutoSize, nullptr},
    {IDC_MAIL_CAPTION, "IDC_MAIL_CAPTION", Lbl, L"E-Mail", PageId(9), {3240, 3720, 510, 180}, kAutoSize, nullptr},
    {IDC_MAIL_LINK, "IDC_MAIL_LINK", LayoutKind::LinkLabel, L"Powered by Quesk", PageId(9), {4200, 3720, 1350, 180}, kAutoSize, nullptr},

    {IDC_OK_BUTTON, "IDC_OK_BUTTON", Cmd, L"OK", IDC_SETTINGS_WINDOW, {1200, 5040, 1215, 375}, kDefaultButton, nullptr},
    {IDC_CANCEL_BUTTON, "IDC_CANCEL_BUTTON", Cmd, L"キャンセル", IDC_SETTINGS_WINDOW, {2520, 5040, 1215, 375}, kNoFlags, nullptr},
    {IDC_APPLY_BUTTON, "IDC_APPLY_BUTTON", Cmd, L"適用(&A)", IDC_SETTINGS_WINDOW, {3840, 5040, 1215, 375}, kNoFlags, nullptr},
    {IDC_HELP_BUTTON, "IDC_HELP_BUTTON", Cmd, L"ヘルプ(&H)", IDC_SETTINGS_WINDOW, {5160, 5040, 1215, 375}, kNoFlags, nullptr},
};

}  // namespace

LayoutRows FormLayout() { return {kFormLayout, sizeof kFormLayout / sizeof kFormLayout[0]}; }

const ControlRow* FindControlRow(ControlId id) {
    for (const ControlRow& row : FormLayout()) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

ControlId HolderOf(const ControlRow& row) {
    const ControlRow* parent = FindControlRow(row.parent);
    if (parent != nullptr && parent->kind == LayoutKind::Frame) return parent->parent;
    return row.parent;
}

TwipsRect PlacementOnHolder(const ControlRow& row) { return PlacementOnHolder(row.parent, row.rect); }

TwipsRect PlacementOnHolder(ControlId parent, TwipsRect rect) {
    const ControlRow* parentRow = FindControlRow(parent);
    if (parentRow != nullptr && parentRow->kind == LayoutKind::Frame) {
        rect.left += parentRow->rect.left;
        rect.top += parentRow->rect.top;
    }
    return rect;
}

// Right of the boxes on the pages with many, below the single box on the others, and
// on the タブ page inside each frame, right of the controls that drive it. Own styles:
// the tree with buttons and lines (0x0027), the list in report view (0x0009), the tool
// bar kept where it is put (0x004C), tabs on several lines (0x0200), also as buttons
// (0x0300), the header with buttons (0x0002), the track bar's ticks (0x0001).
const SampleRow kSampleRows[kSampleCount] = {
    {PageId(1), kTreeView, 0x0027, {3240, 120, 2655, 180}, {3240, 360, 2655, 2160}, {3240, 2640, 2655, 180}},
    {PageId(2), kListView, 0x0009, {3360, 120, 2535, 180}, {3360, 360, 2535, 1800}, {3360, 2280, 2535, 180}},
    {PageId(3), kToolbar, 0x004C, {120, 480, 2895, 180}, {120, 720, 2895, 420}, {0, 0, 0, 0}},
    {IDC_TC_TAB_FRAME, kTabControl, 0x0200, {3240, 240, 2415, 180}, {3240, 480, 2415, 1215}, {0, 0, 0, 0}},
    {IDC_TC_BUTTONS_FRAME, kTabControl, 0x0300, {3240, 240, 2415, 180}, {3240, 480, 2415, 1335}, {0, 0, 0, 0}},
    {PageId(5), kHeader, 0x0002, {120, 480, 2895, 180}, {120, 720, 3855, 300}, {0, 0, 0, 0}},
    {PageId(6), kProgressBar, 0x0000, {120, 480, 2895, 180}, {120, 720, 2895, 255}, {0, 0, 0, 0}},
    {PageId(7), kTrackBar, 0x0001, {120, 480, 2895, 180}, {120, 720, 2895, 540}, {0, 0, 0, 0}},
};

const wchar_t kSampleLabel[] = L"見本";
const wchar_t kOpenedNote[] = L"を開きました";
const wchar_t* const kSampleColumns[kSampleColumnCount] = {L"名前", L"種類", L"サイズ"};
const wchar_t* const kSampleListRows[kSampleRowCount][kSampleColumnCount] = {
    {L"報告書", L"文書", L"12 KB"},
    {L"写真", L"画像", L"340 KB"},
    {L"名簿", L"表", L"8 KB"},
    {L"メモ", L"テキスト", L"1 KB"},
};
const SampleTreeNode kSampleTree[kSampleTreeNodeCount] = {
    {L"書類", {L"報告書", L"名簿", L""}},
    {L"画像", {L"写真", L"", L""}},
};
const wchar_t* const kSampleTabs[kSampleTabCount] = {L"一般", L"表示", L"詳細"};

const wchar_t* const kTabCaptions[kPageCount] = {
    L"全般", L"ツリービュー", L"リストビュー", L"ツールバー", L"タブ",
    L"ヘッダ", L"プログレスバー", L"トラックバー", L"メニュー", L"バージョン情報",
};

const wchar_t* const kLocateItems[kLocateItemCount] = {L"上", L"下", L"左", L"右"};

const MenuRow kPopupMenu[kPopupMenuRowCount] = {
    {IDM_SETTINGS, "IDM_SETTINGS", L"設定(&S)...", kMenuNoFlags},
    {IDM_UPDATE, "IDM_UPDATE", L"更新(&U)", kMenuHidden},
    {IDM_ABOUT, "IDM_ABOUT", L"バージョン情報(&A)...", kMenuNoFlags},
    {IDM_SEPARATOR_1, "IDM_SEPARATOR_1", L"-", kMenuSeparator},
    {IDM_EXCLUDED_PROGRAMS, "IDM_EXCLUDED_PROGRAMS", L"除外するプログラム(&E)...", kMenuNoFlags},
    {IDM_PROGRAM_RULES, "IDM_PROGRAM_RULES", L"プログラムごとの機能(&F)...", kMenuNoFlags},
    {IDM_STATUS, "IDM_STATUS", L"動作状況(&I)...", kMenuNoFlags},
    {IDM_PAUSE, "IDM_PAUSE", L"一時停止(&P)", kMenuNoFlags},
    {IDM_START_WITH_WINDOWS, "IDM_START_WITH_WINDOWS", L"Windows の起動時に開始(&W)", kMenuNoFlags},
    // Removed at the start but for an administrator's filtered token (controller.cpp).
    {IDM_RESTART_AS_ADMIN, "IDM_RESTART_AS_ADMIN", L"管理者として再起動(&R)", kMenuNoFlags},
    {IDM_SEPARATOR_2, "IDM_SEPARATOR_2", L"-", kMenuSeparator},
    {IDM_EXIT, "IDM_EXIT", L"終了(&X)", kMenuNoFlags},
};
