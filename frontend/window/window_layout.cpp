#include "window/window_layout.h"

#include "ground/text_ids.h"

namespace {

constexpr LayoutKind Chk = LayoutKind::CheckBox;
constexpr LayoutKind Opt = LayoutKind::OptionButton;
constexpr LayoutKind Lbl = LayoutKind::Label;
constexpr LayoutKind Pic = LayoutKind::Page;
constexpr LayoutKind Cmd = LayoutKind::CommandButton;

constexpr TwipsRect kPageRect{240, 720, 6015, 4095};

}  // namespace

namespace {

// clang-format off
const ControlRow kFormLayout[] = {
    {IDC_PAGE_TABS, "IDC_PAGE_TABS", LayoutKind::TabStrip, kNoCaption, IDC_SETTINGS_WINDOW, {120, 120, 6255, 4815}, kNoFlags, kNoCaption},

    {PageId(0), "IDC_FIRST_PAGE(0)", Pic, kNoCaption, IDC_SETTINGS_WINDOW, kPageRect, kNoFlags, kNoCaption},
    {IDC_TREE_VIEW_ON, "IDC_TREE_VIEW_ON", Chk, IDS_TREE_VIEW_ON, PageId(0), {120, 120, 3255, 255}, kNoFlags, kNoCaption},
    {IDC_LIST_VIEW_ON, "IDC_LIST_VIEW_ON", Chk, IDS_LIST_VIEW_ON, PageId(0), {120, 360, 3255, 255}, kNoFlags, kNoCaption},
    {IDC_TOOL_BAR_ON, "IDC_TOOL_BAR_ON", Chk, IDS_TOOL_BAR_ON, PageId(0), {120, 600, 3375, 255}, kNoFlags, kNoCaption},
    {IDC_TAB_ON, "IDC_TAB_ON", Chk, IDS_TAB_ON, PageId(0), {120, 840, 3255, 255}, kNoFlags, kNoCaption},
    {IDC_HEADER_ON, "IDC_HEADER_ON", Chk, IDS_HEADER_ON, PageId(0), {120, 1080, 3255, 255}, kNoFlags, kNoCaption},
    {IDC_PROGRESS_BAR_ON, "IDC_PROGRESS_BAR_ON", Chk, IDS_PROGRESS_BAR_ON, PageId(0), {120, 1320, 3255, 255}, kNoFlags, kNoCaption},
    {IDC_TRACK_BAR_ON, "IDC_TRACK_BAR_ON", Chk, IDS_TRACK_BAR_ON, PageId(0), {120, 1560, 3255, 255}, kNoFlags, kNoCaption},
    {IDC_SINGLE_CLICK, "IDC_SINGLE_CLICK", Chk, IDS_SINGLE_CLICK, PageId(0), {120, 1920, 3255, 255}, kNoFlags, kNoCaption},
    {IDC_CLEAR_AT_EXIT, "IDC_CLEAR_AT_EXIT", Chk, IDS_CLEAR_AT_EXIT, PageId(0), {120, 2280, 3255, 255}, kNoFlags, kNoCaption},
    // Not in the record: the settings file's Language key (settings/language_key.h).
    {IDC_LANGUAGE_LABEL, "IDC_LANGUAGE_LABEL", Lbl, IDS_LANGUAGE_LABEL, PageId(0), {120, 2760, 1200, 180}, kAutoSize, kNoCaption},
    {IDC_LANGUAGE, "IDC_LANGUAGE", LayoutKind::DropDownList, kNoCaption, PageId(0), {120, 3000, 2415, 300}, kNoFlags, kNoCaption},

    {PageId(1), "IDC_FIRST_PAGE(1)", Pic, kNoCaption, IDC_SETTINGS_WINDOW, kPageRect, kHidden, kNoCaption},
    {IDC_TV_TRACK_SELECT, "IDC_TV_TRACK_SELECT", Chk, IDS_TV_TRACK_SELECT, PageId(1), {120, 120, 2895, 255}, kNoFlags, kNoCaption},
    {IDC_TV_CHECK_BOXES, "IDC_TV_CHECK_BOXES", Chk, IDS_TV_CHECK_BOXES, PageId(1), {120, 360, 2895, 255}, kNoFlags, kNoCaption},
    {IDC_TV_FULL_ROW_SELECT, "IDC_TV_FULL_ROW_SELECT", Chk, IDS_TV_FULL_ROW_SELECT, PageId(1), {120, 600, 2895, 255}, kNoFlags, kNoCaption},

    {PageId(2), "IDC_FIRST_PAGE(2)", Pic, kNoCaption, IDC_SETTINGS_WINDOW, kPageRect, kHidden, kNoCaption},
    {IDC_LV_GRID_LINES, "IDC_LV_GRID_LINES", Chk, IDS_LV_GRID_LINES, PageId(2), {120, 120, 3015, 255}, kNoFlags, kNoCaption},
    {IDC_LV_TRACK_SELECT, "IDC_LV_TRACK_SELECT", Chk, IDS_LV_TRACK_SELECT, PageId(2), {120, 360, 3015, 255}, kNoFlags, kNoCaption},
    {IDC_LV_CHECK_BOXES, "IDC_LV_CHECK_BOXES", Chk, IDS_LV_CHECK_BOXES, PageId(2), {120, 600, 3015, 255}, kNoFlags, kNoCaption},
    {IDC_LV_HEADER_DRAG_DROP, "IDC_LV_HEADER_DRAG_DROP", Chk, IDS_LV_HEADER_DRAG_DROP, PageId(2), {120, 840, 3015, 255}, kNoFlags, kNoCaption},
    {IDC_LV_FULL_ROW_SELECT, "IDC_LV_FULL_ROW_SELECT", Chk, IDS_LV_FULL_ROW_SELECT, PageId(2), {120, 1080, 3015, 255}, kNoFlags, kNoCaption},
    {IDC_LV_ONE_CLICK_ACTIVATE, "IDC_LV_ONE_CLICK_ACTIVATE", Chk, IDS_LV_ONE_CLICK_ACTIVATE, PageId(2), {120, 1320, 3015, 255}, kNoFlags, kNoCaption},
    {IDC_LV_TWO_CLICK_ACTIVATE, "IDC_LV_TWO_CLICK_ACTIVATE", Chk, IDS_LV_TWO_CLICK_ACTIVATE, PageId(2), {120, 1560, 3015, 255}, kNoFlags, kNoCaption},
    {IDC_LV_UNDERLINE_HOT, "IDC_LV_UNDERLINE_HOT", Chk, IDS_LV_UNDERLINE_HOT, PageId(2), {120, 1800, 3015, 255}, kNoFlags, kNoCaption},
    {IDC_LV_UNDERLINE_COLD, "IDC_LV_UNDERLINE_COLD", Chk, IDS_LV_UNDERLINE_COLD, PageId(2), {120, 2040, 3015, 255}, kNoFlags, kNoCaption},
    {IDC_LV_FLAT_SCROLL_BARS, "IDC_LV_FLAT_SCROLL_BARS", Chk, IDS_LV_FLAT_SCROLL_BARS, PageId(2), {120, 2280, 3015, 255}, kNoFlags, kNoCaption},
    {IDC_LV_SUB_ITEM_IMAGES, "IDC_LV_SUB_ITEM_IMAGES", Chk, IDS_LV_SUB_ITEM_IMAGES, PageId(2), {120, 2520, 3015, 255}, kHidden, kNoCaption},
    {IDC_LV_AUTO_WIDTH, "IDC_LV_AUTO_WIDTH", Chk, IDS_LV_AUTO_WIDTH, PageId(2), {120, 2880, 3015, 255}, kNoFlags, kNoCaption},
    {IDC_LV_WIDTH_FROM_ITEMS, "IDC_LV_WIDTH_FROM_ITEMS", Opt, IDS_LV_WIDTH_FROM_ITEMS, PageId(2), {360, 3120, 2775, 255}, kGroupStart, kNoCaption},
    {IDC_LV_WIDTH_FROM_HEADER, "IDC_LV_WIDTH_FROM_HEADER", Opt, IDS_LV_WIDTH_FROM_HEADER, PageId(2), {360, 3360, 2775, 255}, kNoFlags, kNoCaption},
    {IDC_LV_CLEAR_TEXT_BACK, "IDC_LV_CLEAR_TEXT_BACK", Chk, IDS_LV_CLEAR_TEXT_BACK, PageId(2), {120, 3720, 3015, 255}, kHidden, kNoCaption},

    {PageId(3), "IDC_FIRST_PAGE(3)", Pic, kNoCaption, IDC_SETTINGS_WINDOW, kPageRect, kHidden, kNoCaption},
    {IDC_TB_FLAT, "IDC_TB_FLAT", Chk, IDS_TB_FLAT, PageId(3), {120, 120, 2895, 255}, kNoFlags, kNoCaption},

    {PageId(4), "IDC_FIRST_PAGE(4)", Pic, kNoCaption, IDC_SETTINGS_WINDOW, kPageRect, kHidden, kNoCaption},
    {IDC_TC_TAB_FRAME, "IDC_TC_TAB_FRAME", LayoutKind::Frame, IDS_TC_TAB_FRAME, PageId(4), {120, 120, 5775, 1815}, kNoFlags, IDS_TC_TAB_FRAME_TIP},
    {IDC_TC_HOT_TRACK, "IDC_TC_HOT_TRACK", Chk, IDS_TC_HOT_TRACK, IDC_TC_TAB_FRAME, {240, 240, 2895, 255}, kNoFlags, kNoCaption},
    {IDC_TC_PLACE_LABEL, "IDC_TC_PLACE_LABEL", Lbl, IDS_TC_PLACE_LABEL, IDC_TC_TAB_FRAME, {240, 600, 600, 180}, kAutoSize, kNoCaption},
    {IDC_TC_PLACE, "IDC_TC_PLACE", LayoutKind::DropDownList, kNoCaption, IDC_TC_TAB_FRAME, {240, 840, 2415, 300}, kNoFlags, kNoCaption},
    {IDC_TC_BUTTONS_FRAME, "IDC_TC_BUTTONS_FRAME", LayoutKind::Frame, IDS_TC_BUTTONS_FRAME, PageId(4), {120, 2040, 5775, 1935}, kNoFlags, IDS_TC_BUTTONS_FRAME_TIP},
    {IDC_TC_FLAT_BUTTONS, "IDC_TC_FLAT_BUTTONS", Chk, IDS_TC_FLAT_BUTTONS, IDC_TC_BUTTONS_FRAME, {240, 240, 2895, 255}, kNoFlags, kNoCaption},
    {IDC_TC_FLAT_SEPARATORS, "IDC_TC_FLAT_SEPARATORS", Chk, IDS_TC_FLAT_SEPARATORS, IDC_TC_BUTTONS_FRAME, {240, 480, 2895, 255}, kNoFlags, kNoCaption},

    {PageId(5), "IDC_FIRST_PAGE(5)", Pic, kNoCaption, IDC_SETTINGS_WINDOW, kPageRect, kHidden, kNoCaption},
    {IDC_HD_HOT_TRACK, "IDC_HD_HOT_TRACK", Chk, IDS_HD_HOT_TRACK, PageId(5), {120, 120, 2895, 255}, kNoFlags, kNoCaption},
    {PageId(6), "IDC_FIRST_PAGE(6)", Pic, kNoCaption, IDC_SETTINGS_WINDOW, kPageRect, kHidden, kNoCaption},
    {IDC_PB_SMOOTH, "IDC_PB_SMOOTH", Chk, IDS_PB_SMOOTH, PageId(6), {120, 120, 2895, 255}, kNoFlags, kNoCaption},
    {PageId(7), "IDC_FIRST_PAGE(7)", Pic, kNoCaption, IDC_SETTINGS_WINDOW, kPageRect, kHidden, kNoCaption},
    {IDC_TR_TOOL_TIPS, "IDC_TR_TOOL_TIPS", Chk, IDS_TR_TOOL_TIPS, PageId(7), {120, 120, 2895, 255}, kNoFlags, kNoCaption},
    {PageId(8), "IDC_FIRST_PAGE(8)", Pic, kNoCaption, IDC_SETTINGS_WINDOW, kPageRect, kHidden, kNoCaption},
    {IDC_MENU_HOT_TRACK, "IDC_MENU_HOT_TRACK", Chk, IDS_MENU_HOT_TRACK, PageId(8), {120, 120, 2895, 255}, kNoFlags, kNoCaption},

    {PageId(9), "IDC_FIRST_PAGE(9)", Pic, kNoCaption, IDC_SETTINGS_WINDOW, kPageRect, kHidden, kNoCaption},
    {IDC_ABOUT_ICON, "IDC_ABOUT_ICON", LayoutKind::Image, kNoCaption, PageId(9), {240, 240, 480, 480}, kNoFlags, kNoCaption},
    {IDC_ABOUT_NAME, "IDC_ABOUT_NAME", Lbl, kNoCaption, PageId(9), {960, 480, 4755, 225}, kBoldFont, kNoCaption},
    {IDC_ABOUT_VERSION, "IDC_ABOUT_VERSION", Lbl, kNoCaption, PageId(9), {5010, 840, 705, 180}, kBoldFont | kRightAligned | kAutoSize, kNoCaption},
    {IDC_ABOUT_COPYRIGHT, "IDC_ABOUT_COPYRIGHT", Lbl, kNoCaption, PageId(9), {960, 1200, 4815, 255}, kNoFlags, kNoCaption},
    {IDC_ABOUT_DESCRIPTION, "IDC_ABOUT_DESCRIPTION", Lbl, kNoCaption, PageId(9), {960, 1800, 4815, 1140}, kWraps, kNoCaption},
    {IDC_HOME_PAGE_CAPTION, "IDC_HOME_PAGE_CAPTION", Lbl, IDS_HOME_PAGE_CAPTION, PageId(9), {3240, 3360, 750, 180}, kAutoSize, kNoCaption},
    {IDC_HOME_PAGE_LINK, "IDC_HOME_PAGE_LINK", LayoutKind::LinkLabel, IDS_HOME_PAGE_LINK, PageId(9), {4200, 3360, 1305, 180}, kAutoSize, kNoCaption},
    {IDC_MAIL_CAPTION, "IDC_MAIL_CAPTION", Lbl, IDS_MAIL_CAPTION, PageId(9), {3240, 3720, 510, 180}, kAutoSize, kNoCaption},
    {IDC_MAIL_LINK, "IDC_MAIL_LINK", LayoutKind::LinkLabel, IDS_MAIL_LINK, PageId(9), {4200, 3720, 1350, 180}, kAutoSize, kNoCaption},

    {IDC_OK_BUTTON, "IDC_OK_BUTTON", Cmd, IDS_OK_BUTTON, IDC_SETTINGS_WINDOW, {1200, 5040, 1215, 375}, kDefaultButton, kNoCaption},
    {IDC_CANCEL_BUTTON, "IDC_CANCEL_BUTTON", Cmd, IDS_CANCEL_BUTTON, IDC_SETTINGS_WINDOW, {2520, 5040, 1215, 375}, kNoFlags, kNoCaption},
    {IDC_APPLY_BUTTON, "IDC_APPLY_BUTTON", Cmd, IDS_APPLY_BUTTON, IDC_SETTINGS_WINDOW, {3840, 5040, 1215, 375}, kNoFlags, kNoCaption},
    {IDC_HELP_BUTTON, "IDC_HELP_BUTTON", Cmd, IDS_HELP_BUTTON, IDC_SETTINGS_WINDOW, {5160, 5040, 1215, 375}, kNoFlags, kNoCaption},
};
// clang-format on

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
    {PageId(1), kTreeView, 0x0027, {3240, 120, 2655, 240}, {3240, 360, 2655, 2160}, {3240, 2640, 2655, 240}},
    {PageId(2), kListView, 0x0009, {3360, 120, 2535, 240}, {3360, 360, 2535, 1800}, {3360, 2280, 2535, 240}},
    {PageId(3), kToolbar, 0x004C, {120, 480, 2895, 240}, {120, 720, 2895, 420}, {0, 0, 0, 0}},
    {IDC_TC_TAB_FRAME, kTabControl, 0x0200, {3240, 240, 2415, 240}, {3240, 480, 2415, 1215}, {0, 0, 0, 0}},
    {IDC_TC_BUTTONS_FRAME, kTabControl, 0x0300, {3240, 240, 2415, 240}, {3240, 480, 2415, 1335}, {0, 0, 0, 0}},
    {PageId(5), kHeader, 0x0002, {120, 480, 2895, 240}, {120, 720, 3855, 300}, {0, 0, 0, 0}},
    {PageId(6), kProgressBar, 0x0000, {120, 480, 2895, 240}, {120, 720, 2895, 255}, {0, 0, 0, 0}},
    {PageId(7), kTrackBar, 0x0001, {120, 480, 2895, 240}, {120, 720, 2895, 540}, {0, 0, 0, 0}},
};

const TextId kSampleLabel = IDS_SAMPLE_LABEL;
const TextId kOpenedNote = IDS_SAMPLE_OPENED;
const TextId kSampleColumns[kSampleColumnCount] = {IDS_SAMPLE_NAME, IDS_SAMPLE_TYPE, IDS_SAMPLE_SIZE};
const TextId kSampleListRows[kSampleRowCount][kSampleColumnCount] = {
    {IDS_SAMPLE_REPORT, IDS_SAMPLE_DOCUMENT, IDS_SAMPLE_SIZE_REPORT},
    {IDS_SAMPLE_PHOTO, IDS_SAMPLE_PICTURE, IDS_SAMPLE_SIZE_PHOTO},
    {IDS_SAMPLE_ROSTER, IDS_SAMPLE_SPREADSHEET, IDS_SAMPLE_SIZE_ROSTER},
    {IDS_SAMPLE_MEMO, IDS_SAMPLE_TEXT, IDS_SAMPLE_SIZE_MEMO},
};
const SampleTreeNode kSampleTree[kSampleTreeNodeCount] = {
    {IDS_SAMPLE_DOCUMENTS, {IDS_SAMPLE_REPORT, IDS_SAMPLE_ROSTER, kNoText}},
    {IDS_SAMPLE_PICTURES, {IDS_SAMPLE_PHOTO, kNoText, kNoText}},
};
const TextId kSampleTabs[kSampleTabCount] = {IDS_SAMPLE_GENERAL, IDS_SAMPLE_VIEW, IDS_SAMPLE_DETAILS};

const TextId kTabCaptions[kPageCount] = {
    IDS_PAGE_GENERAL, IDS_PAGE_TREE_VIEW,    IDS_PAGE_LIST_VIEW, IDS_PAGE_TOOL_BAR, IDS_PAGE_TAB,
    IDS_PAGE_HEADER,  IDS_PAGE_PROGRESS_BAR, IDS_PAGE_TRACK_BAR, IDS_PAGE_MENU,     IDS_PAGE_ABOUT,
};

const TextId kLocateItems[kLocateItemCount] = {IDS_LOCATE_TOP, IDS_LOCATE_BOTTOM, IDS_LOCATE_LEFT, IDS_LOCATE_RIGHT};

const MenuRow kPopupMenu[kPopupMenuRowCount] = {
    {IDM_SETTINGS, "IDM_SETTINGS", IDS_MENU_SETTINGS, kMenuNoFlags},
    {IDM_UPDATE, "IDM_UPDATE", IDS_MENU_UPDATE, kMenuHidden},
    {IDM_ABOUT, "IDM_ABOUT", IDS_MENU_ABOUT, kMenuNoFlags},
    {IDM_SEPARATOR_1, "IDM_SEPARATOR_1", kNoCaption, kMenuSeparator},
    {IDM_EXCLUDED_PROGRAMS, "IDM_EXCLUDED_PROGRAMS", IDS_MENU_EXCLUDED_PROGRAMS, kMenuNoFlags},
    {IDM_PROGRAM_RULES, "IDM_PROGRAM_RULES", IDS_MENU_PROGRAM_RULES, kMenuNoFlags},
    {IDM_STATUS, "IDM_STATUS", IDS_MENU_STATUS, kMenuNoFlags},
    {IDM_PAUSE, "IDM_PAUSE", IDS_MENU_PAUSE, kMenuNoFlags},
    {IDM_START_WITH_WINDOWS, "IDM_START_WITH_WINDOWS", IDS_MENU_START_WITH_WINDOWS, kMenuNoFlags},
    // Removed at the start but for an administrator's filtered token (controller.cpp).
    {IDM_RESTART_AS_ADMIN, "IDM_RESTART_AS_ADMIN", IDS_MENU_RESTART_AS_ADMIN, kMenuNoFlags},
    {IDM_SEPARATOR_2, "IDM_SEPARATOR_2", kNoCaption, kMenuSeparator},
    {IDM_EXIT, "IDM_EXIT", IDS_MENU_EXIT, kMenuNoFlags},
};
