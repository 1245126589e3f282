#include "excluded_programs.h"

#include <cstddef>

#if defined(_WIN32)
// The same on both bitnesses: two 32-bit words and 4,096 UTF-16 characters. All zero
// in the file: generation 0 is the empty list, which every process starts out with.
static_assert(sizeof(ExcludedProgramsBlock) == 8200, "the list section is 8,200 bytes");
__attribute__((section(".EXCLUDE"), shared, aligned(4))) ExcludedProgramsBlock g_excludedPrograms = {};
#else
ExcludedProgramsBlock g_excludedPrograms = {};
#endif
static_assert(offsetof(ExcludedProgramsBlock, characters) == 8, "the characters follow the two words");

// Character by character: the library has no run-time to lend it a copy loop.
void StoreExcludedPrograms(ExcludedProgramsBlock& to, const wchar_t* list) {
    uint32_t length = 0;
    if (list != nullptr) {
        for (; length < kExcludedProgramsCapacity && list[length] != L'\0'; ++length) {
            __atomic_store_n(&to.characters[length], list[length], __ATOMIC_RELAXED);
        }
    }
    __atomic_store_n(&to.length, length, __ATOMIC_RELAXED);
    __atomic_fetch_add(&to.generation, 1, __ATOMIC_RELEASE);
}
