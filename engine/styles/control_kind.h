#pragma once

#include <cstdint>

#include "common/style_merges.h"
#include "platform/platform.h"

// The kinds are with the style merges (style_merges.h).

// None for a window that is hidden (when `visibleOnly`), whose class name cannot be
// read, or whose class is none of the seven (compared exactly, letter case included).
ControlKind ClassifyWindow(WindowHandle window, bool visibleOnly);
