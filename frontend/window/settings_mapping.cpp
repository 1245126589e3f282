#include "window/settings_mapping.h"

const MapRow kSettingsMap[] = {
    {&StyleSettings::boTVFlag, MapKind::Flag, 0, chkTVFlag},
    {&StyleSettings::boLVFlag, MapKind::Flag, 0, chkLVFlag},
    {&StyleSettings::boTBFlag, MapKind::Flag, 0, chkTBFlag},
    {&StyleSettings::boTCFlag, MapKind::Flag, 0, chkTCFlag},
    {&StyleSettings::boHDFlag, MapKind::Flag, 0, chkHDFlag},
    {&StyleSettings::boPBFlag, MapKind::Flag, 0, chkPBFlag},
    {&StyleSettings::boTRFlag, MapKind::Flag, 0, chkTRFlag},
    {&StyleSettings::boSingleClk, MapKind::Flag, 0, chkSingleClk},
    {&StyleSettings::boExitFlag, MapKind::Flag, 0, chkExitFlag},

    {&StyleSettings::dwTVExStyle, MapKind::Bit, 0x0100, chkTVCheckBoxes},
    {&StyleSettings::dwTVExStyle, MapKind::Bit, 0x0200, chkTVTrackSelect},
    {&StyleSettings::dwTVExStyle, MapKind::Bit, 0x1000, chkTVFullRowSelect},

    {&StyleSettings::dwLVExStyle, MapKind::Bit, 0x0001, chkLVGridLines},
    {&StyleSettings::dwLVExStyle, MapKind::Bit, 0x0004, chkLVCheckBoxes},
    {&StyleSettings::dwLVExStyle, MapKind::Bit, 0x0008, chkLVTrackSelect},
    {&StyleSettings::dwLVExStyle, MapKind::Bit, 0x0010, chkLVHeaderDragDrop},
    {&StyleSettings::dwLVExStyle, MapKind::Bit, 0x0020, chkLVFullRowSelect},
    {&StyleSettings::dwLVExStyle, MapKind::Bit, 0x0040, chkLVOneClickActive},
    {&StyleSettings::dwLVExStyle, MapKind::Bit, 0x0080, chkLVTwoClickActive},
    {&StyleSettings::dwLVExStyle, MapKind::Bit, 0x0100, chkLVFlatSB},
    {&StyleSettings::dwLVExStyle, MapKind::Bit, 0x0800, chkLVUnderlineHot},
    {&StyleSettings::dwLVExStyle, MapKind::Bit, 0x1000, chkLVUnderlineCold},
    {&StyleSettings::iLVAutoWidth, MapKind::AutoWidth, 0, chkLVAutoWidth},

    {&StyleSettings::dwTBExStyle, MapKind::Bit, 0x0800, chkTBFlat},

    {&StyleSettings::dwTCExStyle, MapKind::Bit, 0x0008, chkTCFlatButtons},
    {&StyleSettings::dwTCExStyle, MapKind::Bit, 0x0040, chkTCHotTrack},
    {&StyleSettings::dwTCExStyle, MapKind::Locate, 0, cboLocate},
    {&StyleSettings::dwTCExStyle2, MapKind::Bit, 0x0001, chkTCFlatSeparators},

    {&StyleSettings::dwHDExStyle, MapKind::Bit, 0x0004, chkHDHotTrack},
    {&StyleSettings::dwPBExStyle, MapKind::Bit, 0x0001, chkPBSmooth},
    {&StyleSettings::dwTRExStyle, MapKind::Bit, 0x0100, chkTRToolTips},

    {&StyleSettings::boMenuHotTrack, MapKind::Flag, 0, chkMNHotTrack},
};

const int kSettingsMapCount = static_cast<int>(sizeof kSettingsMap / sizeof kSettingsMap[0]);

int LocateIndexFromBits(int32_t tabStyle) {
    const bool bottom = (tabStyle & kLocateBottom) != 0;
    if ((tabStyle & kLocateVertical) == 0) return bottom ? 1 : 0;
    return bottom ? 3 : 2;
}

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
                if (field == kWidthAutoSize || field == kWidthAutoSizeUseHeader) {
                    values[optLVAutoSize] = field == kWidthAutoSize ? 1 : 0;
                    values[optLVAutoUseHeader] = field == kWidthAutoSizeUseHeader ? 1 : 0;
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
                if (value != 1) field = 0;
                else if (values[optLVAutoSize] == 1) field = kWidthAutoSize;
                else if (values[optLVAutoUseHeader] == 1) field = kWidthAutoSizeUseHeader;
                else field = 0;
                break;
        }
    }
    return settings;
}
