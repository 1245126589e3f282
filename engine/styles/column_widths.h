#pragma once

#include <cstdint>

#include "platform/platform.h"

// A report view gets `width` (its low 16 bits) for column 0, 1, ... until the
// control refuses a column; a list-mode view gets one fixed request whatever the
// width; other views get nothing.
void SetColumnWidths(WindowHandle window, int32_t width);
