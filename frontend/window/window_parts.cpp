#include "window/window_parts.h"

#include "window/window_build.h"
#include "window/window_mapping.h"
#include "window/window_state.h"

namespace settings_window {
namespace {

constexpr ControlId kFirstPage = PageId(0);
constexpr ControlId kAboutPage = PageId(kPageCount - 1);

}  // namespace

ControlId PartOf(const ControlRow& row) {
    const ControlId holder = HolderOf(row);
    return holder == IDC_SETTINGS_WINDOW ? row.id : holder;
}

// Other programs read these while the window is hidden (the exit flag, the version
// texts), and the buttons cost little; a show needs the rest.
ControlSet PartsMadeAtStart() {
    ControlSet parts;
    parts.set(kFirstPage).set(kAboutPage);
    for (const ControlRow& row : FormLayout()) {
        if (row.kind == LayoutKind::CommandButton) parts.set(row.id);
    }
    return parts;
}

void MakeParts(const ControlSet& parts) {
    FormState& state = State();
    if (state.window == nullptr) return;
    const ControlSet made = BuildParts(state, parts);
    if (made.none()) return;
    if (state.recordKept) SettingsToRows(state.keptRecord, made);
    if (EveryPartMade()) state.recordKept = false;
}

void MakeEveryPart() {
    if (!EveryPartMade()) MakeParts(ControlSet().set());
}

bool EveryPartMade() {
    for (const ControlRow& row : FormLayout()) {
        if (State().controls[row.id] == nullptr) return false;
    }
    return true;
}

bool KeepRecordForLaterParts(const StyleSettings& settings) {
    FormState& state = State();
    if (state.recordKept) return false;
    state.keptRecord = settings;
    state.recordKept = true;
    return true;
}

}  // namespace settings_window
