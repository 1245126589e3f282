#pragma once

#include <cstdint>

#include "platform.h"
#include "zarvo.h"

// Everything the two message hooks act on: paint-time rules, column auto-width on
// focus, menu hot-tracking and single-click activation.
void DispatchHookMessage(const StyleSettings& settings, WindowHandle window, uint32_t message,
                         uintptr_t wParam, intptr_t lParam);

// True when (x, y) lies on an item's icon, label or state icon of a visible list
// view or tree view.
bool IsPointOnItem(WindowHandle window, uint32_t x, uint32_t y);
