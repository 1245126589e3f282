// What the engine does in this process's program, decided once for each version of
// the lists the shared section holds (program_lists.h) and kept in this process's
// own data: whether the program is left alone, and which features apply there.
#pragma once

#include <cstdint>

#include "common/program_rules.h"

// The decision word: the generation decided for in the top kGenerationBits bits, the
// features the program's rule leaves out in the ten bits under it, and in the lowest
// bit whether the program is excluded. One word, so that two threads deciding at once
// never leave one's generation with the other's answer. Zero, the start, is "not
// excluded, every feature" for the section as the library file holds it, never
// written: no list and no rules.
constexpr uint32_t kDecisionFeatureShift = 1;
constexpr uint32_t kDecisionGenerationShift = kDecisionFeatureShift + kFeatureCount;
constexpr uint32_t kGenerationBits = 32 - kDecisionGenerationShift;

struct ProgramDecision {
    uint32_t decidedFor;
    // Non-zero while a thread of this process decides, in the buffers below.
    int32_t deciding;
    // Non-zero once the program acted under the section never written: what it had
    // then, every feature, a later decision may take away. Before it, a process that
    // has not decided has given its controls nothing.
    int32_t actedUntouched;
    // The budget (below): the tick by which the steps charged so far are paid for,
    // valid while `charged`.
    uint32_t paidUntil;
    int32_t charged;
};

// What deciding costs is bounded, not how often it happens: a decision takes at most
// (list + rules + 1) x path steps of the matcher (every entry against the path, and the
// path's reading and folding). Those within kFreeDecisionSteps, which holds every
// decision with both lists under 1,024 characters and a path under 260, are free: such
// a process decides at once however often the lists change. Beyond it the steps are
// charged at kDecisionStepsPerMs, and a process that owes decides again only once the
// time it owes has passed: the longest lists against the longest path (268 million
// steps) buy one decision per 2,680 ms. While a decision is refused the program is
// left alone, as if excluded, and it decides at its first hooked call once paid up.
constexpr uint32_t kFreeListLength = 1024;
constexpr uint32_t kFreePathLength = 260;
constexpr uint32_t kFreeDecisionSteps = (2 * kFreeListLength + 1) * kFreePathLength;
constexpr uint32_t kDecisionStepsPerMs = 100000;

// The program's path is read this many characters at most, its terminating zero
// included: the system's longest path. A longer one is never excluded and gets every
// feature.
constexpr uint32_t kProgramPathCapacity = 32768;

// The most a decision can cost, both lists whole against the longest path, and the
// longest it can leave a process owing.
constexpr uint32_t kMostDecisionSteps = (2 * kExcludedProgramsCapacity + 1) * (kProgramPathCapacity - 1);
constexpr uint32_t kLongestDecisionDebtMs =
    (kMostDecisionSteps - kFreeDecisionSteps + kDecisionStepsPerMs - 1) / kDecisionStepsPerMs;
static_assert(kMostDecisionSteps / (2 * kExcludedProgramsCapacity + 1) == kProgramPathCapacity - 1,
              "the steps of the longest decision fit in a word");

extern ProgramDecision g_programDecision;

// The generation decided for and the answer, which change with each version decided for.
inline uint32_t DecisionWord() { return __atomic_load_n(&g_programDecision.decidedFor, __ATOMIC_RELAXED); }

// Whether `feature` (program_rules.h) applies in this program, as last decided: one
// bit test. Asked after IsThisProgramExcluded, which decides.
inline bool ProgramHasFeature(uint32_t feature) { return (DecisionWord() & (feature << kDecisionFeatureShift)) == 0; }

// One comparison while the section's generation is the one decided for; otherwise
// decides again, within the budget above: the lists read bounded, the program's path
// in its long form (own_program_path.h), all folded to one case. What a new decision takes
// away joins the taken features (taken_features.h).
// True, so that the call is passed on untouched rather than wait, also while a
// decision is refused and while another thread of this process decides.
bool IsExcludedByDecision();
