#include "style_word.h"

uint32_t MergeStyleBits(uint32_t mask, uint32_t current, uint32_t wanted) {
    if ((current & mask) == wanted) return current;
    return (current & ~mask) | wanted;
}

void WriteMergedStyle(WindowHandle window, uint32_t current, uint32_t mask, uint32_t wanted) {
    const uint32_t merged = MergeStyleBits(mask, current, wanted);
    if (merged != current) PlatformSetStyle(window, merged);
}

void ApplyStyleWord(WindowHandle window, uint32_t mask, uint32_t wanted) {
    WriteMergedStyle(window, PlatformGetStyle(window), mask, wanted);
}
