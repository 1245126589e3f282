#pragma once

#include <cstdint>

#include "common/zarvo.h"
#include "platform/platform.h"

// What the two message hooks act on alike: paint-time merges, column auto-width on
// focus, menu hot-tracking and forgetting a window's settled style. Clicks are the
// get-message hook's alone (click_activation.h).
void DispatchHookMessage(const StyleSettings& settings, WindowHandle window, uint32_t message, uintptr_t wParam,
                         intptr_t lParam);
