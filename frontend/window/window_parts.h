// The settings window is made in parts, each a window-level control with what it holds.
// The start makes the buttons, the first page and the about page; the tab strip and the
// other pages are made once the program's loop runs after the icon (MakeTheRestSoon),
// and at the latest when the window first shows or activates, or a part when one of its
// controls is first used, so the start does not wait for controls nobody sees yet.
#pragma once

#include <bitset>

#include "common/zarvo.h"
#include "window/control_ids.h"
#include "window/window_layout.h"

namespace settings_window {

// By control id: parts, or the rows of the layout.
using ControlSet = std::bitset<kControlIdEnd>;

ControlId PartOf(const ControlRow& row);
ControlSet PartsMadeAtStart();

// Makes what of `parts` is not made yet; the kept record goes into the new controls.
void MakeParts(const ControlSet& parts);
void MakeEveryPart();
bool EveryPartMade();

// The record shown in the parts that are not made yet, as if they had been; false when
// one is kept already: a second record makes them, so no sequence has to be replayed.
bool KeepRecordForLaterParts(const StyleSettings& settings);

}  // namespace settings_window
