// Where a list longer than its capacity (the excluded programs, the program rules: both
// kExcludedProgramsCapacity) is cut: at a separator, leaving out the whole entry that
// crosses the limit. Its first characters would be a pattern of their own: the "*" of
// "*tool.exe" excludes every program. Every reader of either list cuts here.
#pragma once

#include <cstddef>

#include "common/zarvo.h"

constexpr wchar_t kExcludedSeparator = L'|';

// How many of the `length` characters of `list` are kept: all of them up to the
// capacity; of a longer list, those before its last separator at or under the
// capacity. Reads no character past list[kExcludedProgramsCapacity].
inline size_t WholeEntriesLength(const wchar_t* list, size_t length) {
    if (length <= static_cast<size_t>(kExcludedProgramsCapacity)) return length;
    size_t kept = kExcludedProgramsCapacity;
    while (kept > 0 && list[kept] != kExcludedSeparator) --kept;
    return kept;
}
