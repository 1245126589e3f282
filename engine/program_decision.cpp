#include "program_decision.h"

#include "excluded_programs.h"
#include "platform.h"
#include "program_match.h"

ProgramDecision g_programDecision = {};

namespace {

constexpr uint32_t kGenerationBits = 0x7FFFFFFF;

// This process's own copies, which the folding may change: the shared list stays as
// it is for every other process.
wchar_t g_list[kExcludedProgramsCapacity];
wchar_t g_path[kProgramPathCapacity];

// At most the section's capacity, up to its first zero, whatever its length says.
uint32_t CopyList(const ExcludedProgramsBlock& block) {
    const uint32_t claimed = __atomic_load_n(&block.length, __ATOMIC_RELAXED);
    const uint32_t bound = claimed < kExcludedProgramsCapacity ? claimed : kExcludedProgramsCapacity;
    uint32_t length = 0;
    for (; length < bound; ++length) {
        const wchar_t c = __atomic_load_n(&block.characters[length], __ATOMIC_RELAXED);
        if (c == L'\0') break;
        g_list[length] = c;
    }
    return length;
}

bool Decide() {
    const uint32_t listLength = CopyList(g_excludedPrograms);
    if (listLength == 0) return false;
    const uint32_t pathLength = PlatformGetProgramPath(g_path, kProgramPathCapacity);
    if (pathLength == 0 || pathLength >= kProgramPathCapacity) return false;
    PlatformFoldCase(g_list, listLength);
    PlatformFoldCase(g_path, pathLength);
    return IsExcludedProgram(g_list, listLength, g_path, pathLength);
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
    // Read before the list: a list torn by a writer is decided again at the
    // generation that writer stores after it.
    const uint32_t generation = __atomic_load_n(&g_excludedPrograms.generation, __ATOMIC_ACQUIRE) & kGenerationBits;
    const uint32_t decided = __atomic_load_n(&g_programDecision.decidedFor, __ATOMIC_RELAXED);
    if ((decided >> 1) == generation) return (decided & 1) != 0;
    const uint32_t now = PlatformTickCount();
    if (!WithinBudget(now)) return (decided & 1) != 0;
    if (__atomic_exchange_n(&g_programDecision.deciding, 1, __ATOMIC_ACQUIRE) != 0) return true;
    const bool excluded = Decide();
    Spend(now);
    __atomic_store_n(&g_programDecision.decidedFor, (generation << 1) | (excluded ? 1u : 0u), __ATOMIC_RELAXED);
    __atomic_store_n(&g_programDecision.deciding, 0, __ATOMIC_RELEASE);
    return excluded;
}
