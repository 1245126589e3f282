// Between a StyleSettings and the settings window's control values, over an array of
// values indexed by control, so the rules hold without a window.
#pragma once

#include <array>
#include <cstdint>

#include "common/zarvo.h"
#include "window/control_ids.h"

// Check boxes and option buttons: 1 ticked or selected, 0 not. IDC_TC_PLACE: the list
// index, -1 for no selection.
using ControlValues = std::array<int32_t, kControlIdEnd>;

enum class MapKind {
    Flag,       // ticked when the field is not zero, as the engine reads it; a tick writes 1
    Bit,        // ticked exactly when the bit is set
    Locate,     // IDC_TC_PLACE stands for two bits of the field
    AutoWidth,  // IDC_LV_AUTO_WIDTH with IDC_LV_WIDTH_FROM_ITEMS and IDC_LV_WIDTH_FROM_HEADER
};

struct MapRow {
    int32_t StyleSettings::*field;
    MapKind kind;
    int32_t bit;
    ControlId control;
};

extern const MapRow kSettingsMap[];
extern const int kSettingsMapCount;

constexpr int32_t kLocateBottom = 0x0002;        // TCS_BOTTOM, with kLocateVertical TCS_RIGHT
constexpr int32_t kLocateVertical = 0x0080;      // TCS_VERTICAL
constexpr int32_t kWidthAutoSize = -1;           // LVSCW_AUTOSIZE
constexpr int32_t kWidthAutoSizeUseHeader = -2;  // LVSCW_AUTOSIZE_USEHEADER

int LocateIndexFromBits(int32_t tabStyle);
int32_t LocateBitsFromIndex(int index);

// Sets the values of the mapped controls; the option buttons keep their values
// unless the record picks one of them.
void SettingsToValues(const StyleSettings& settings, ControlValues& values);
StyleSettings ValuesToSettings(const ControlValues& values);
