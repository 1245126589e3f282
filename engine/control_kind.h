#pragma once

#include <cstdint>

#include "platform.h"

enum ControlKind : int32_t {
    kNone = 0,
    kListView = 1,
    kTreeView = 2,
    kToolbar = 3,
    kTabControl = 4,
    kHeader = 5,
    kProgressBar = 6,
    kTrackBar = 7,
};

// None for a window that is hidden (when `visibleOnly`), whose class name cannot be
// read, or whose class is none of the seven (compared exactly, letter case included).
ControlKind ClassifyWindow(WindowHandle window, bool visibleOnly);
