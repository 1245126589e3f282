// The lists that decide what the engine does in which program, in a second section
// that every process with the library loaded shares, as it shares the settings block:
// the programs it leaves alone and the program rules (program_rules.h). One generation
// counts both, so a process compares one word to know whether either changed. Any such
// process can write it, so a reader trusts neither a length nor the characters.
#pragma once

#include <cstdint>

#include "common/program_rules.h"
#include "common/zarvo.h"

struct ProgramListsBlock {
    uint32_t generation;  // one more with every list or rules stored; 0 only before the first
    uint32_t length;      // characters of the list, without a terminating zero
    wchar_t characters[kExcludedProgramsCapacity];
    uint32_t rulesLength;  // characters of the rules, without a terminating zero
    wchar_t rules[kProgramRulesCapacity];
};

extern ProgramListsBlock g_programLists;

// Copies `list` (null: none) up to its zero, a longer one than kExcludedProgramsCapacity
// up to its last whole entry that fits (list_cut.h), then counts the generation
// up: a reader that meets the new generation finds the new list complete.
void StoreExcludedPrograms(ProgramListsBlock& to, const wchar_t* list);
// The same for the program rules.
void StoreProgramRules(ProgramListsBlock& to, const wchar_t* rules);
