// SettingsToControls and ControlsToSettings: the record rules of settings_mapping
// applied to the real controls.
#include "form_layout.h"
#include "frmMain.h"
#include "settings_mapping.h"

namespace frmMain {
namespace {

bool HoldsValue(const ControlRow& row) {
    return row.kind == ControlKind::CheckBox || row.kind == ControlKind::OptionButton ||
           row.kind == ControlKind::DropDownList;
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

}  // namespace frmMain
