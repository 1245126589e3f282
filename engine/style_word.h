#pragma once

#include <cstdint>

#include "platform.h"

// A mask that covers every bit of a style word.
constexpr uint32_t kAllBits = 0xFFFFFFFF;

// `wanted` is deliberately not masked: callers that want only the masked bits mask it.
uint32_t MergeStyleBits(uint32_t mask, uint32_t current, uint32_t wanted);

// Reads the style word and writes the merge only when it differs: a write costs the
// window a style-change round and often a repaint.
void ApplyStyleWord(WindowHandle window, uint32_t mask, uint32_t wanted);
void WriteMergedStyle(WindowHandle window, uint32_t current, uint32_t mask, uint32_t wanted);
