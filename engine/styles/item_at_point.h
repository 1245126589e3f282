#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "styles/control_kind.h"

// True when (x, y) lies on an item's icon or label in a list view or tree view of
// kind `kind`, with the item (list view: its index; tree view: its handle) in `item`.
// Not on its check box (state icon), nor on a tree's button, indent or the space
// right of a label; never for any other kind.
bool ItemAtPoint(WindowHandle window, ControlKind kind, uint32_t x, uint32_t y, intptr_t& item);
