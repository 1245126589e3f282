#include "state/program_lists.h"

#include <cstddef>

#include "common/list_cut.h"

#if defined(_WIN32)
// The same on both bitnesses: the generation, then each list's length and 4,096 UTF-16
// characters. All zero in the file: generation 0 is no list and no rules, which every
// process starts out with.
static_assert(sizeof(ProgramListsBlock) == 16396, "the lists' section is 16,396 bytes");
static_assert(offsetof(ProgramListsBlock, rules) == 8204, "the rules follow the list and their length");
__attribute__((section(".EXCLUDE"), shared, aligned(4))) ProgramListsBlock g_programLists = {};
#else
ProgramListsBlock g_programLists = {};
#endif
static_assert(offsetof(ProgramListsBlock, characters) == 8, "the characters follow the two words");

namespace {

// Character by character: the library has no run-time to lend it a copy loop. One
// character past the capacity is read, to see whether the entry there ends at it.
void StoreList(ProgramListsBlock& to, uint32_t& toLength, wchar_t* toCharacters, const wchar_t* list) {
    uint32_t given = 0;
    if (list != nullptr) {
        while (given <= kExcludedProgramsCapacity && list[given] != L'\0') ++given;
    }
    const uint32_t length = static_cast<uint32_t>(WholeEntriesLength(list, given));
    for (uint32_t i = 0; i < length; ++i) __atomic_store_n(&toCharacters[i], list[i], __ATOMIC_RELAXED);
    __atomic_store_n(&toLength, length, __ATOMIC_RELAXED);
    // Past the count's wrap, 0 would read as the section never written.
    if (__atomic_add_fetch(&to.generation, 1, __ATOMIC_RELEASE) == 0)
        __atomic_add_fetch(&to.generation, 1, __ATOMIC_RELEASE);
}

}  // namespace

void StoreExcludedPrograms(ProgramListsBlock& to, const wchar_t* list) {
    StoreList(to, to.length, to.characters, list);
}

void StoreProgramRules(ProgramListsBlock& to, const wchar_t* rules) {
    static_assert(kProgramRulesCapacity == kExcludedProgramsCapacity, "both lists are cut alike");
    StoreList(to, to.rulesLength, to.rules, rules);
}
