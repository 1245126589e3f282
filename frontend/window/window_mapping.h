// A settings record shown in the settings window's controls, and read back from them.
#pragma once

#include "common/zarvo.h"
#include "window/window_parts.h"

namespace settings_window {

void SettingsToControls(const StyleSettings& settings);
void ControlsToSettings(StyleSettings& settings);

// SettingsToControls over `rows` only.
void SettingsToRows(const StyleSettings& settings, const ControlSet& rows);

}  // namespace settings_window
