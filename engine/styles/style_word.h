#pragma once

#include <cstdint>

#include "common/style_merges.h"
#include "platform/platform.h"

// Reads the style word and writes the merge only when it differs: a write costs the
// window a style-change round and often a repaint.
void ApplyStyleWord(WindowHandle window, uint32_t mask, uint32_t wanted);
void WriteMergedStyle(WindowHandle window, uint32_t current, uint32_t mask, uint32_t wanted);
