#pragma once

#include "platform.h"
#include "zarvo.h"

// Brings a visible control's style in line with the settings before it paints.
void ApplyPaintRules(const StyleSettings& settings, WindowHandle window);
// The same rules for a control whatever its visibility: the sweep's.
void ApplyPaintRulesEvenHidden(const StyleSettings& settings, WindowHandle window);
