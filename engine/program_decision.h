// Whether the engine leaves this process's program alone, decided once for each list
// the shared section holds and kept in this process's own data.
#pragma once

#include <cstdint>

struct ProgramDecision {
    // The low 31 bits of the generation decided for, shifted up one, and in the
    // lowest bit whether the program is left out: one word, so that two threads
    // deciding at once never leave one's generation with the other's answer.
    // Zero, the start, is "not left out" for generation 0, the empty list.
    uint32_t decidedFor;
    // Non-zero while a thread of this process decides, in the buffers below.
    int32_t deciding;
};

extern ProgramDecision g_programDecision;

// The program's path is read this many characters at most, its terminating zero
// included; a longer path is never left out.
constexpr uint32_t kProgramPathCapacity = 1024;

// One comparison while the section's generation is the one decided for; otherwise
// decides again: the list read bounded, the program's path, both folded to one case.
// A call that meets another thread of this process deciding is answered "left out",
// so that its message is passed on untouched rather than wait.
bool IsThisProgramLeftOut();
