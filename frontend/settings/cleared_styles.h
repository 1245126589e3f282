// The record the clearing exit hands to the engine.
#pragma once

#include "common/zarvo.h"

// The ten fields from dwTVExStyle to boSingleClk (the added styles and behaviours)
// zero, the rest as given: the enabling flags stay on, so the engine's rules write
// the cleared bits at each control's next paint.
StyleSettings ClearedStyles(const StyleSettings& settings);
