// SettingsToControls and ControlsToSettings: the record rules of settings_mapping
// applied to the real controls.
#include "window/window_mapping.h"

#include "window/samples.h"
#include "window/settings_mapping.h"
#include "window/settings_window.h"
#include "window/window_layout.h"
#include "window/window_parts.h"
#include "window/window_state.h"

namespace settings_window {
namespace {

bool HoldsValue(const ControlRow& row) {
    return row.kind == LayoutKind::CheckBox || row.kind == LayoutKind::OptionButton ||
           row.kind == LayoutKind::DropDownList;
}

ControlValues ReadValues(const ControlSet& rows) {
    ControlValues values{};
    for (const ControlRow& row : FormLayout()) {
        if (HoldsValue(row) && rows[row.id]) values[row.id] = GetControlValue(row.id);
    }
    return values;
}

ControlSet MadeRows() {
    ControlSet rows;
    for (const ControlRow& row : FormLayout()) rows[row.id] = State().controls[row.id] != nullptr;
    return rows;
}

}  // namespace

// A record touches each page's controls alone, so one page can take it later.
void SettingsToRows(const StyleSettings& settings, const ControlSet& rows) {
    ControlValues values = ReadValues(rows);
    SettingsToValues(settings, values);
    for (const ControlRow& row : FormLayout()) {
        if (HoldsValue(row) && rows[row.id]) SetControlValue(row.id, values[row.id]);
    }
}

void SettingsToControls(const StyleSettings& settings) {
    if (!EveryPartMade() && !KeepRecordForLaterParts(settings)) MakeEveryPart();
    SettingsToRows(settings, MadeRows());
    SamplesFollowShownPage();
}

void ControlsToSettings(StyleSettings& settings) {
    MakeEveryPart();
    settings = ValuesToSettings(ReadValues(MadeRows()));
}

}  // namespace settings_window
