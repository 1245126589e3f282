#pragma once

#include "platform.h"

// Brings a visible control's style in line with the settings before it paints.
void ApplyPaintRules(WindowHandle window);
