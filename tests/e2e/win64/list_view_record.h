// The records this suite hands TOLVANI through its settings file: list-view styles only.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "settings_ini.h"

constexpr DWORD kGridAndFullRow = LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT;

inline Fields ListViewRecord(DWORD exStyle, int32_t exitFlag) {
    Fields fields(kStyleSettingsFieldCount, 0);
    fields[1] = 1;                              // boLVFlag
    fields[8] = static_cast<int32_t>(exStyle);  // dwLVExStyle
    fields[18] = exitFlag;                      // boExitFlag
    return fields;
}
