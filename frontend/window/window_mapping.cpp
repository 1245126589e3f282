// SettingsToControls and ControlsToSettings: the record rules of settings_mapping
// applied to the real controls.
#include "window/settings_mapping.h"
#include "window/settings_window.h"
#include "window/window_layout.h"

namespace settings_window {
namespace {

bool HoldsValue(const ControlRow& row) {
    return row.kind == LayoutKind::CheckBox || row.kind == LayoutKind::OptionButton ||
           row.kind == LayoutKind::DropDownList;
}

ControlValues ReadValues() {
    ControlValues values{};
    for (const ControlRow& row : FormLayout()) {
        if (HoldsValue(row)) values[row.id] = GetControlValue(row.id);
    }
    return values;
}

}  // namespace

void SettingsToControls(const StyleSettings& settings) {
    ControlValues values = ReadValues();
    SettingsToValues(settings, values);
    for (const ControlRow& row : FormLayout()) {
        if (HoldsValue(row)) SetControlValue(row.id, values[row.id]);
    }
}

void ControlsToSettings(StyleSettings& settings) { settings = ValuesToSettings(ReadValues()); }

}  // namespace settings_window
