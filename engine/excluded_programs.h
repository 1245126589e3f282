// The list of programs the engine leaves alone, in a second section that every
// process with the library loaded shares, as it shares the settings block. Any such
// process can write it, so a reader trusts neither its length nor its characters.
#pragma once

#include <cstdint>

#include "zarvo.h"

struct ExcludedProgramsBlock {
    uint32_t generation;  // one more with every list stored
    uint32_t length;      // characters of the list, without a terminating zero
    wchar_t characters[kExcludedProgramsCapacity];
};

extern ExcludedProgramsBlock g_excludedPrograms;

// Copies `list` (null: none) up to its zero, a longer one than kExcludedProgramsCapacity
// up to its last whole entry that fits (list_cut.h), then counts the generation
// up: a reader that meets the new generation finds the new list complete.
void StoreExcludedPrograms(ExcludedProgramsBlock& to, const wchar_t* list);
