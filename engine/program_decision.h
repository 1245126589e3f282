// What the engine does in this process's program, decided once for each version of
// the lists the shared section holds (excluded_programs.h) and kept in this process's
// own data: whether the program is left alone, and which features apply there.
#pragma once

#include <cstdint>

#include "program_rules.h"

// The decision word: the generation decided for in the top kGenerationBits bits, the
// features the program's rule leaves out in the ten bits under it, and in the lowest
// bit whether the program is excluded. One word, so that two threads deciding at once
// never leave one's generation with the other's answer. Zero, the start, is "not
// excluded, every feature" for generation 0, no list and no rules.
constexpr uint32_t kDecisionFeatureShift = 1;
constexpr uint32_t kDecisionGenerationShift = kDecisionFeatureShift + kFeatureCount;
constexpr uint32_t kGenerationBits = 32 - kDecisionGenerationShift;

struct ProgramDecision {
    uint32_t decidedFor;
    // The features the last decision took away from the program (it had them under the
    // decision before): the take-away sweep clears their bits.
    uint32_t takenAway;
    // Non-zero while a thread of this process decides, in the buffers below.
    int32_t deciding;
    // The budget for decisions (see below): the tick by which the ones made so far
    // are paid for, valid once the process has decided.
    uint32_t paidUntil;
    int32_t decidedOnce;
};

// A writer that keeps changing the lists would have every hooked program decide at
// nearly every message, and a long list against a long path costs milliseconds. So a
// process decides at once up to kDecisionBurst times after a quiet while, and in the
// long run at most once per kDecisionSpacingMs, keeping its previous answer meanwhile:
// at most kDecisionBurst + t / kDecisionSpacingMs decisions in any t milliseconds.
constexpr uint32_t kDecisionSpacingMs = 125;
constexpr uint32_t kDecisionBurst = 8;

extern ProgramDecision g_programDecision;

// The generation decided for and the answer, which change with each version decided for.
inline uint32_t DecisionWord() { return __atomic_load_n(&g_programDecision.decidedFor, __ATOMIC_RELAXED); }

// Whether `feature` (program_rules.h) applies in this program, as last decided: one
// bit test. Asked after IsThisProgramExcluded, which decides.
inline bool ProgramHasFeature(uint32_t feature) {
    return (DecisionWord() & (feature << kDecisionFeatureShift)) == 0;
}

inline uint32_t FeaturesTakenAway() { return __atomic_load_n(&g_programDecision.takenAway, __ATOMIC_RELAXED); }

// The program's path is read this many characters at most, its terminating zero
// included: the system's longest path. A longer one is never excluded and gets every
// feature.
constexpr uint32_t kProgramPathCapacity = 32768;

// One comparison while the section's generation is the one decided for; otherwise
// decides again, within the budget above: the lists read bounded, the program's path
// in its long form (program_path.h), all folded to one case.
// A call that meets another thread of this process deciding is answered "excluded",
// so that its message is passed on untouched rather than wait.
bool IsThisProgramExcluded();
