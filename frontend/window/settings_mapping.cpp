#include "window/settings_mapping.h"

// The bit column is used by Bit rows alone and is 0 elsewhere. Three rows share dwTCExStyle
// without overlapping: 0x0008, 0x0040, and the Locate pair 0x0002 and 0x0080. The two auto-width
// option buttons have no row; the AutoWidth row handles them.
const MapRow kSettingsMap[] = {
    {&StyleSettings::boTVFlag, MapKind::Flag, 0, IDC_TREE_VIEW_ON},
    {&StyleSettings::boLVFlag, MapKind::Flag, 0, IDC_LIST_VIEW_ON},
    {&StyleSettings::boTBFlag, MapKind::Flag, 0, IDC_TOOL_BAR_ON},
    {&StyleSettings::boTCFlag, MapKind::Flag, 0, IDC_TAB_ON},
    {&StyleSettings::boHDFlag, MapKind::Flag, 0, IDC_HEADER_ON},
    {&StyleSettings::boPBFlag, MapKind::Flag, 0, IDC_PROGRESS_BAR_ON},
    {&StyleSettings::boTRFlag, MapKind::Flag, 0, IDC_TRACK_BAR_ON},
    {&StyleSettings::boSingleClk, MapKind::Flag, 0, IDC_SINGLE_CLICK},
    {&StyleSettings::boExitFlag, MapKind::Flag, 0, IDC_CLEAR_AT_EXIT},

    {&StyleSettings::dwTVExStyle, MapKind::Bit, 0x0100, IDC_TV_CHECK_BOXES},
    {&StyleSettings::dwTVExStyle, MapKind::Bit, 0x0200, IDC_TV_TRACK_SELECT},
    {&StyleSettings::dwTVExStyle, MapKind::Bit, 0x1000, IDC_TV_FULL_ROW_SELECT},

    {&StyleSettings::dwLVExStyle, MapKind::Bit, 0x0001, IDC_LV_GRID_LINES},
    {&StyleSettings::dwLVExStyle, MapKind::Bit, 0x0004, IDC_LV_CHECK_BOXES},
    {&StyleSettings::dwLVExStyle, MapKind::Bit, 0x0008, IDC_LV_TRACK_SELECT},
    {&StyleSettings::dwLVExStyle, MapKind::Bit, 0x0010, IDC_LV_HEADER_DRAG_DROP},
    {&StyleSettings::dwLVExStyle, MapKind::Bit, 0x0020, IDC_LV_FULL_ROW_SELECT},
    {&StyleSettings::dwLVExStyle, MapKind::Bit, 0x0040, IDC_LV_ONE_CLICK_ACTIVATE},
    {&StyleSettings::dwLVExStyle, MapKind::Bit, 0x0080, IDC_LV_TWO_CLICK_ACTIVATE},
    {&StyleSettings::dwLVExStyle, MapKind::Bit, 0x0100, IDC_LV_FLAT_SCROLL_BARS},
    {&StyleSettings::dwLVExStyle, MapKind::Bit, 0x0800, IDC_LV_UNDERLINE_HOT},
    {&StyleSettings::dwLVExStyle, MapKind::Bit, 0x1000, IDC_LV_UNDERLINE_COLD},
    {&StyleSettings::iLVAutoWidth, MapKind::AutoWidth, 0, IDC_LV_AUTO_WIDTH},

    {&StyleSettings::dwTBExStyle, MapKind::Bit, 0x0800, IDC_TB_FLAT},

    {&StyleSettings::dwTCExStyle, MapKind::Bit, 0x0008, IDC_TC_FLAT_BUTTONS},
    {&StyleSettings::dwTCExStyle, MapKind::Bit, 0x0040, IDC_TC_HOT_TRACK},
    {&StyleSettings::dwTCExStyle, MapKind::Locate, 0, IDC_TC_PLACE},
    {&StyleSettings::dwTCExStyle2, MapKind::Bit, 0x0001, IDC_TC_FLAT_SEPARATORS},

    {&StyleSettings::dwHDExStyle, MapKind::Bit, 0x0004, IDC_HD_HOT_TRACK},
    {&StyleSettings::dwPBExStyle, MapKind::Bit, 0x0001, IDC_PB_SMOOTH},
    {&StyleSettings::dwTRExStyle, MapKind::Bit, 0x0100, IDC_TR_TOOL_TIPS},

    {&StyleSettings::boMenuHotTrack, MapKind::Flag, 0, IDC_MENU_HOT_TRACK},
};

// Counted here because the header declares the array without a size, so sizeof does not work on it
// elsewhere.
const int kSettingsMapCount = static_cast<int>(sizeof kSettingsMap / sizeof kSettingsMap[0]);

// 0x0002 gives 1, 0x0080 gives 2, 0x0082 gives 3 and neither gives 0. Other bits are ignored, so
// 0x00C0 still gives 2.
int LocateIndexFromBits(int32_t tabStyle) {
    const bool bottom = (tabStyle & kLocateBottom) != 0;
    if ((tabStyle & kLocateVertical) == 0) return bottom ? 1 : 0;
    return bottom ? 3 : 2;
}

// Undoes LocateIndexFromBits for 0 to 3. No selection (-1) falls to the default and gives no bits,
// just as index 0 does.
int32_t LocateBitsFromIndex(int index) {
    switch (index) {
        case 1: return kLocateBottom;
        case 2: return kLocateVertical;
        case 3: return kLocateVertical | kLocateBottom;
        default: return 0;
    }
}

void SettingsToValues(const StyleSettings& settings, ControlValues& values) {
    for (const MapRow& row : kSettingsMap) {
        const int32_t field = settings.*row.field;
        int32_t& value = values[row.control];
        switch (row.kind) {
            case MapKind::Flag: value = field != 0 ? 1 : 0; break;
            case MapKind::Bit: value = (field & row.bit) != 0 ? 1 : 0; break;
            case MapKind::Locate: value = LocateIndexFromBits(field); break;
            case MapKind::AutoWidth:
                value = field != 0 ? 1 : 0;
                // A field of 120 ticks the check box but matches neither constant, so both options
                // stay as the caller left them.
                if (field == kWidthAutoSize || field == kWidthAutoSizeUseHeader) {
                    values[IDC_LV_WIDTH_FROM_ITEMS] = field == kWidthAutoSize ? 1 : 0;
                    values[IDC_LV_WIDTH_FROM_HEADER] = field == kWidthAutoSizeUseHeader ? 1 : 0;
                }
                break;
        }
    }
}

StyleSettings ValuesToSettings(const ControlValues& values) {
    StyleSettings settings{};
    for (const MapRow& row : kSettingsMap) {
        const int32_t value = values[row.control];
        int32_t& field = settings.*row.field;
        switch (row.kind) {
            case MapKind::Flag: field = value == 1 ? 1 : 0; break;
            case MapKind::Bit:
                if (value == 1) field |= row.bit;
                break;
            case MapKind::Locate: field |= LocateBitsFromIndex(value); break;
            case MapKind::AutoWidth:
                if (value != 1)
                    field = 0;
                else if (values[IDC_LV_WIDTH_FROM_ITEMS] == 1)
                    field = kWidthAutoSize;
                else if (values[IDC_LV_WIDTH_FROM_HEADER] == 1)
                    field = kWidthAutoSizeUseHeader;
                else
                    field = 0;
                break;
        }
    }
    return settings;
}
