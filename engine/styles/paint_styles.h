#pragma once

#include "common/zarvo.h"
#include "platform/platform.h"

// Brings a visible control's style in line with the settings before it paints, for
// the features the program's rule holds.
void ApplyPaintStyles(const StyleSettings& settings, WindowHandle window);
// The same for a control whatever its visibility: the sweep's.
void ApplyPaintStylesEvenHidden(const StyleSettings& settings, WindowHandle window);
// For a control whatever its visibility, whose feature is among `features` and which
// the settings switch on: its managed bits off, as the clearing record would take them.
void ClearFeaturesEvenHidden(const StyleSettings& settings, WindowHandle window, uint32_t features);
// Whether `window`, whatever its visibility, is a control whose paint merge acts for one
// of `features`: one whose bits a take-away may have to clear.
bool HoldsFeatureBits(WindowHandle window, uint32_t features);
