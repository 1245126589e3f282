#pragma once

#include <cstdint>

#include "platform.h"

// A mask that covers every bit of a style word.
constexpr uint32_t kAllBits = 0xFFFFFFFF;
// The control's own half of a style word. The high half is the window manager's
// (WS_DISABLED, WS_CHILD, WS_VISIBLE, ...): a wanted value may carry control bits
// beyond a rule's mask, but never those, or a stray value would disable, hide or
// reparent someone else's control.
constexpr uint32_t kControlStyleBits = 0x0000FFFF;

// `wanted` is deliberately not masked: callers that want only the masked bits mask it.
uint32_t MergeStyleBits(uint32_t mask, uint32_t current, uint32_t wanted);

// Reads the style word and writes the merge only when it differs: a write costs the
// window a style-change round and often a repaint.
void ApplyStyleWord(WindowHandle window, uint32_t mask, uint32_t wanted);
void WriteMergedStyle(WindowHandle window, uint32_t current, uint32_t mask, uint32_t wanted);
