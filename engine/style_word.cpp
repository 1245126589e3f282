#include "style_word.h"

void WriteMergedStyle(WindowHandle window, uint32_t current, uint32_t mask, uint32_t wanted) {
    const uint32_t merged = MergeStyleBits(mask, current, wanted);
    if (merged != current) PlatformSetStyle(window, merged);
}

void ApplyStyleWord(WindowHandle window, uint32_t mask, uint32_t wanted) {
    WriteMergedStyle(window, PlatformGetStyle(window), mask, wanted);
}
