// Check boxes the engine gave a tree view. A tree view keeps the state image list it
// made for TVS_CHECKBOXES when the style is taken away, and goes on drawing the boxes:
// so when the engine takes away boxes it gave, it takes the list away too and frees it.
// Boxes a program gave its own tree (a state image list there before the engine set
// the style) stay as the program made them.
#pragma once

#include <cstdint>

#include "platform.h"

// Before the engine rewrites a tree view's style word from `current` to `merged`:
// whether the control has a state image list yet is known only before the style
// that makes one is written.
void FollowGivenCheckBoxes(WindowHandle tree, uint32_t current, uint32_t merged);
