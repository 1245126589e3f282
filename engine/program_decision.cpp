#include "program_decision.h"

#include "excluded_programs.h"
#include "platform.h"
#include "program_match.h"
#include "program_path.h"

ProgramDecision g_programDecision = {};

namespace {

constexpr uint32_t kGenerationMask = (1u << kGenerationBits) - 1;
constexpr uint32_t kExcludedBit = 1;

// This process's own copies, which the folding may change: the shared lists stay as
// they are for every other process.
wchar_t g_list[kExcludedProgramsCapacity];
wchar_t g_rules[kProgramRulesCapacity];
wchar_t g_path[kProgramPathCapacity];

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
};

Answer Decide() {
    const ExcludedProgramsBlock& lists = g_excludedPrograms;
    const uint32_t listLength = CopyList(lists.length, lists.characters, kExcludedProgramsCapacity, g_list);
    const uint32_t rulesLength = CopyList(lists.rulesLength, lists.rules, kProgramRulesCapacity, g_rules);
    const Answer none = {false, kAllFeatures};
    if (listLength == 0 && rulesLength == 0) return none;
    const uint32_t pathLength = ReadProgramPath(g_path, kProgramPathCapacity);
    if (pathLength == 0) return none;
    PlatformFoldCase(g_path, pathLength);
    if (listLength != 0) {
        PlatformFoldCase(g_list, listLength);
        if (IsExcludedProgram(g_list, listLength, g_path, pathLength)) return {true, kAllFeatures};
    }
    if (rulesLength == 0) return none;
    PlatformFoldCase(g_rules, rulesLength);
    return {false, FeaturesForProgram(g_rules, rulesLength, g_path, pathLength, nullptr)};
}

// What the program had under a decision word: nothing while excluded.
uint32_t FeaturesHeld(uint32_t word) {
    if ((word & kExcludedBit) != 0) return 0;
    return ~(word >> kDecisionFeatureShift) & kAllFeatures;
}

uint32_t Word(uint32_t generation, Answer answer) {
    return (generation << kDecisionGenerationShift) |
           ((~answer.features & kAllFeatures) << kDecisionFeatureShift) | (answer.excluded ? kExcludedBit : 0);
}

// Signed differences, so that the budget survives the tick count's wrap.
int32_t PaidAhead(uint32_t now) {
    return static_cast<int32_t>(__atomic_load_n(&g_programDecision.paidUntil, __ATOMIC_RELAXED) - now);
}

bool WithinBudget(uint32_t now) {
    if (__atomic_load_n(&g_programDecision.decidedOnce, __ATOMIC_RELAXED) == 0) return true;
    return PaidAhead(now) <= static_cast<int32_t>((kDecisionBurst - 1) * kDecisionSpacingMs);
}

void Spend(uint32_t now) {
    const bool owing = __atomic_load_n(&g_programDecision.decidedOnce, __ATOMIC_RELAXED) != 0 && PaidAhead(now) > 0;
    const uint32_t from = owing ? __atomic_load_n(&g_programDecision.paidUntil, __ATOMIC_RELAXED) : now;
    __atomic_store_n(&g_programDecision.paidUntil, from + kDecisionSpacingMs, __ATOMIC_RELAXED);
    __atomic_store_n(&g_programDecision.decidedOnce, 1, __ATOMIC_RELAXED);
}

}  // namespace

bool IsThisProgramExcluded() {
    // Read before the lists: lists torn by a writer are decided again at the
    // generation that writer stores after them.
    const uint32_t generation = __atomic_load_n(&g_excludedPrograms.generation, __ATOMIC_ACQUIRE) & kGenerationMask;
    const uint32_t decided = __atomic_load_n(&g_programDecision.decidedFor, __ATOMIC_RELAXED);
    if ((decided >> kDecisionGenerationShift) == generation) return (decided & kExcludedBit) != 0;
    const uint32_t now = PlatformTickCount();
    if (!WithinBudget(now)) return (decided & kExcludedBit) != 0;
    if (__atomic_exchange_n(&g_programDecision.deciding, 1, __ATOMIC_ACQUIRE) != 0) return true;
    const Answer answer = Decide();
    Spend(now);
    const uint32_t word = Word(generation, answer);
    // A program put on the excluded list keeps what it has, as it always did.
    const uint32_t taken = answer.excluded ? 0 : FeaturesHeld(decided) & ~answer.features;
    __atomic_store_n(&g_programDecision.takenAway, taken, __ATOMIC_RELAXED);
    __atomic_store_n(&g_programDecision.decidedFor, word, __ATOMIC_RELAXED);
    __atomic_store_n(&g_programDecision.deciding, 0, __ATOMIC_RELEASE);
    return answer.excluded;
}
