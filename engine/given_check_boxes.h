// Check boxes the engine gave a tree view. A tree view keeps the state image list it
// made for TVS_CHECKBOXES when the style is taken away, and goes on drawing the boxes:
// so when the engine takes away boxes it gave, it takes that list away too and frees
// it. It remembers the list the style change made, and only that one: a list the
// program set in its place afterwards is the program's, and stays, as do boxes a
// program gave its own tree (a state image list there before the engine set the style).
#pragma once

#include <cstdint>

#include "platform.h"

// Writes a tree view's style word `merged` over `current`, with what the check boxes
// need on either side of the write: whether the tree has a state image list of its own
// is known only before the style that makes one is written, and the list it made only
// after.
void WriteTreeViewStyle(WindowHandle tree, uint32_t current, uint32_t merged);
