// The layout table turned into the settings window's controls, fonts and menu.
#pragma once

#include "window/control_ids.h"
#include "window/window_parts.h"
#include "window/window_state.h"

namespace settings_window {

void MakeFonts(FormState& state);
// Creates the controls of `parts` not made yet; the rows it made.
ControlSet BuildParts(FormState& state, const ControlSet& parts);
void BuildPopupMenu(FormState& state);
void RelabelParts(FormState& state);
void ReleaseResources(FormState& state);

// For labels sized to their text, after their text changes.
void FitLabelToText(ControlId id);

}  // namespace settings_window
