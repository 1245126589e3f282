// Whether the engine leaves this process's program alone, decided once for each list
// the shared section holds and kept in this process's own data.
#pragma once

#include <cstdint>

struct ProgramDecision {
    // The low 31 bits of the generation decided for, shifted up one, and in the
    // lowest bit whether the program is excluded: one word, so that two threads
    // deciding at once never leave one's generation with the other's answer.
    // Zero, the start, is "not excluded" for generation 0, the empty list.
    uint32_t decidedFor;
    // Non-zero while a thread of this process decides, in the buffers below.
    int32_t deciding;
    // The budget for decisions (see below): the tick by which the ones made so far
    // are paid for, valid once the process has decided.
    uint32_t paidUntil;
    int32_t decidedOnce;
};

// A writer that keeps changing the list would have every hooked program decide at
// nearly every message, and a long list against a long path costs milliseconds. So a
// process decides at once up to kDecisionBurst times after a quiet while, and in the
// long run at most once per kDecisionSpacingMs, keeping its previous answer meanwhile:
// at most kDecisionBurst + t / kDecisionSpacingMs decisions in any t milliseconds.
constexpr uint32_t kDecisionSpacingMs = 125;
constexpr uint32_t kDecisionBurst = 8;

extern ProgramDecision g_programDecision;

// The generation decided for and the answer, which change with each list decided for.
inline uint32_t DecisionWord() { return __atomic_load_n(&g_programDecision.decidedFor, __ATOMIC_RELAXED); }

// The program's path is read this many characters at most, its terminating zero
// included; a longer path is never excluded.
constexpr uint32_t kProgramPathCapacity = 1024;

// One comparison while the section's generation is the one decided for; otherwise
// decides again, within the budget above: the list read bounded, the program's path,
// both folded to one case.
// A call that meets another thread of this process deciding is answered "excluded",
// so that its message is passed on untouched rather than wait.
bool IsThisProgramExcluded();
