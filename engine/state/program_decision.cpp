#include "state/program_decision.h"

#include "common/program_match.h"
#include "platform/platform.h"
#include "state/own_program_path.h"
#include "state/program_lists.h"
#include "state/taken_features.h"

ProgramDecision g_programDecision = {};

namespace {

constexpr uint32_t kGenerationMask = (1u << kGenerationBits) - 1;
constexpr uint32_t kExcludedBit = 1;

// This process's own copies, which the folding may change: the shared lists stay as
// they are for every other process.
wchar_t g_list[kExcludedProgramsCapacity];
wchar_t g_rules[kProgramRulesCapacity];
wchar_t g_path[kProgramPathCapacity];

// The section's generation as a decision word holds it. 0 stays 0: the section as
// the file has it, which the store never counts back to (program_lists.h). Every
// other count goes round 1 to kGenerationMask, so a process that has not decided,
// whose word holds 0, never takes a stored version for the one it decided.
uint32_t HeldGeneration(uint32_t generation) { return generation == 0 ? 0 : 1 + (generation - 1) % kGenerationMask; }

// At most `capacity` characters, up to the first zero, whatever the length says.
uint32_t CopyList(const uint32_t& lengthField, const wchar_t* characters, uint32_t capacity, wchar_t* to) {
    const uint32_t claimed = __atomic_load_n(&lengthField, __ATOMIC_RELAXED);
    const uint32_t bound = claimed < capacity ? claimed : capacity;
    uint32_t length = 0;
    for (; length < bound; ++length) {
        const wchar_t c = __atomic_load_n(&characters[length], __ATOMIC_RELAXED);
        if (c == L'\0') break;
        to[length] = c;
    }
    return length;
}

struct Answer {
    bool excluded;
    uint32_t features;
    uint32_t steps;  // what it cost, at most, in the matcher's steps
};

Answer Decide() {
    const ProgramListsBlock& lists = g_programLists;
    const uint32_t listLength = CopyList(lists.length, lists.characters, kExcludedProgramsCapacity, g_list);
    const uint32_t rulesLength = CopyList(lists.rulesLength, lists.rules, kProgramRulesCapacity, g_rules);
    const Answer none = {false, kAllFeatures, 0};
    if (listLength == 0 && rulesLength == 0) return none;
    const uint32_t pathLength = ReadProgramPath(g_path, kProgramPathCapacity);
    if (pathLength == 0) return none;
    const uint32_t steps = (listLength + rulesLength + 1) * pathLength;
    PlatformFoldCase(g_path, pathLength);
    if (listLength != 0) {
        PlatformFoldCase(g_list, listLength);
        if (IsExcludedProgram(g_list, listLength, g_path, pathLength)) return {true, kAllFeatures, steps};
    }
    if (rulesLength == 0) return {false, kAllFeatures, steps};
    PlatformFoldCase(g_rules, rulesLength);
    return {false, FeaturesForProgram(g_rules, rulesLength, g_path, pathLength, nullptr), steps};
}

// What the program had under a decision word: nothing while excluded.
uint32_t FeaturesHeld(uint32_t word) {
    if ((word & kExcludedBit) != 0) return 0;
    return ~(word >> kDecisionFeatureShift) & kAllFeatures;
}

uint32_t Word(uint32_t generation, Answer answer) {
    return (generation << kDecisionGenerationShift) | ((~answer.features & kAllFeatures) << kDecisionFeatureShift) |
           (answer.excluded ? kExcludedBit : 0);
}

// A signed difference, so that the budget survives the tick count's wrap; a debt
// longer than any decision can run up is one long paid, read across a wrap.
bool Owes(uint32_t now) {
    if (__atomic_load_n(&g_programDecision.charged, __ATOMIC_RELAXED) == 0) return false;
    const int32_t ahead = static_cast<int32_t>(__atomic_load_n(&g_programDecision.paidUntil, __ATOMIC_RELAXED) - now);
    return ahead > 0 && ahead <= static_cast<int32_t>(kLongestDecisionDebtMs);
}

void Charge(uint32_t now, uint32_t steps) {
    if (steps <= kFreeDecisionSteps) return;
    const uint32_t owedMs = (steps - kFreeDecisionSteps + kDecisionStepsPerMs - 1) / kDecisionStepsPerMs;
    __atomic_store_n(&g_programDecision.paidUntil, now + owedMs, __ATOMIC_RELAXED);
    __atomic_store_n(&g_programDecision.charged, 1, __ATOMIC_RELAXED);
}

// What a new decision takes from the program: what it held and holds no longer. A
// program that had not acted before held nothing; one put on the excluded list keeps
// what it has.
uint32_t FeaturesLost(uint32_t before, uint32_t after) {
    const bool acted = (before >> kDecisionGenerationShift) != 0 ||
                       __atomic_load_n(&g_programDecision.actedUntouched, __ATOMIC_RELAXED) != 0;
    if (!acted || (after & kExcludedBit) != 0) return 0;
    return FeaturesHeld(before) & ~FeaturesHeld(after);
}

bool Decided(uint32_t generation) {
    const uint32_t decided = __atomic_load_n(&g_programDecision.decidedFor, __ATOMIC_RELAXED);
    if ((decided >> kDecisionGenerationShift) != generation) return false;
    if (generation == 0) __atomic_store_n(&g_programDecision.actedUntouched, 1, __ATOMIC_RELAXED);
    return true;
}

// Whether the program is left alone for this call; decides when it may.
bool DecideIfAllowed(uint32_t generation) {
    const uint32_t now = PlatformTickCount();
    if (Owes(now)) return true;
    if (__atomic_exchange_n(&g_programDecision.deciding, 1, __ATOMIC_ACQUIRE) != 0) return true;
    const uint32_t before = __atomic_load_n(&g_programDecision.decidedFor, __ATOMIC_RELAXED);
    const Answer answer = Decide();
    Charge(now, answer.steps);
    const uint32_t word = Word(generation, answer);
    NoteTakenFeatures(FeaturesLost(before, word), FeaturesHeld(word));
    __atomic_store_n(&g_programDecision.decidedFor, word, __ATOMIC_RELAXED);
    __atomic_store_n(&g_programDecision.deciding, 0, __ATOMIC_RELEASE);
    return answer.excluded;
}

}  // namespace

bool IsExcludedByDecision() {
    // Read before the lists: lists torn by a writer are decided again at the
    // generation that writer stores after them.
    const uint32_t generation = HeldGeneration(__atomic_load_n(&g_programLists.generation, __ATOMIC_ACQUIRE));
    if (!Decided(generation) && DecideIfAllowed(generation)) return true;
    return (DecisionWord() & kExcludedBit) != 0;
}
