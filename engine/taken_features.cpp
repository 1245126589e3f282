#include "taken_features.h"

#include "paint_rules.h"
#include "platform.h"
#include "shared_block.h"

TakenFeatures g_takenFeatures = {};

namespace {

bool Enter() { return __atomic_exchange_n(&g_takenFeatures.busy, 1, __ATOMIC_ACQUIRE) == 0; }

void Leave() { __atomic_store_n(&g_takenFeatures.busy, 0, __ATOMIC_RELEASE); }

void AddOwing(uint32_t thread) {
    TakenFeatures& taken = g_takenFeatures;
    for (uint32_t i = 0; i < taken.owingCount; ++i) {
        if (taken.owing[i] == thread) return;
    }
    if (taken.owingCount == kOwingThreadCapacity) {
        taken.overflowed = 1;
        return;
    }
    taken.owing[taken.owingCount++] = thread;
}

bool RemoveOwing(uint32_t thread) {
    TakenFeatures& taken = g_takenFeatures;
    for (uint32_t i = 0; i < taken.owingCount; ++i) {
        if (taken.owing[i] != thread) continue;
        taken.owing[i] = taken.owing[--taken.owingCount];
        return true;
    }
    return false;
}

struct Walk {
    uint32_t features;
    bool (*visit)(WindowHandle window, uint32_t features);
};

bool VisitDescendant(WindowHandle window, void* context) {
    const Walk& walk = *static_cast<const Walk*>(context);
    if (PlatformIsOwnProcessWindow(window)) walk.visit(window, walk.features);
    return true;
}

// Every window of this process, whichever thread's window it sits under.
bool VisitTopLevel(WindowHandle window, void* context) {
    if (!PlatformIsOwnProcessWindow(window)) return true;
    const Walk& walk = *static_cast<const Walk*>(context);
    walk.visit(window, walk.features);
    PlatformForEachDescendant(window, VisitDescendant, context);
    return true;
}

void ForEachProcessWindow(uint32_t features, bool (*visit)(WindowHandle, uint32_t)) {
    Walk walk = {features, visit};
    PlatformForEachTopLevel(VisitTopLevel, &walk);
}

bool CountOwner(WindowHandle window, uint32_t features) {
    if (HoldsFeatureBits(window, features)) AddOwing(PlatformWindowThread(window));
    return true;
}

bool ClearOwnControl(WindowHandle window, uint32_t features) {
    if (PlatformIsOwnThreadWindow(window)) ClearFeaturesEvenHidden(g_sharedBlock.settings, window, features);
    return true;
}

void Recount(uint32_t features) {
    g_takenFeatures.owingCount = 0;
    g_takenFeatures.overflowed = 0;
    ForEachProcessWindow(features, CountOwner);
}

}  // namespace

// The round counts up before the features grow: a thread that has seen the features
// grow sees the new round too, counts the threads again and does not drop them.
void NoteTakenFeatures(uint32_t lost, uint32_t held) {
    if (lost != 0) {
        __atomic_fetch_add(&g_takenFeatures.round, 1, __ATOMIC_SEQ_CST);
        __atomic_fetch_or(&g_takenFeatures.features, lost, __ATOMIC_SEQ_CST);
    }
    __atomic_fetch_and(&g_takenFeatures.features, ~held, __ATOMIC_SEQ_CST);
}

bool ClearWhatThisThreadOwes() {
    if (__atomic_load_n(&g_takenFeatures.features, __ATOMIC_RELAXED) == 0) return true;
    if (!Enter()) return false;
    const uint32_t round = __atomic_load_n(&g_takenFeatures.round, __ATOMIC_SEQ_CST);
    uint32_t features = __atomic_load_n(&g_takenFeatures.features, __ATOMIC_SEQ_CST);
    if (round != g_takenFeatures.countedRound) {
        Recount(features);
        g_takenFeatures.countedRound = round;
    }
    const bool owes = RemoveOwing(PlatformCurrentThread());
    // Dropped once every counted thread has cleared, unless the features grew since
    // they were read: then what was dropped goes back, for the next count. Threads the
    // table could not hold leave the set in place for the sweeps to come.
    if (g_takenFeatures.owingCount == 0 && g_takenFeatures.overflowed == 0 &&
        __atomic_load_n(&g_takenFeatures.round, __ATOMIC_SEQ_CST) == round) {
        uint32_t seen = features;
        if (__atomic_compare_exchange_n(&g_takenFeatures.features, &seen, 0, false, __ATOMIC_SEQ_CST,
                                        __ATOMIC_SEQ_CST) &&
            __atomic_load_n(&g_takenFeatures.round, __ATOMIC_SEQ_CST) != round) {
            __atomic_fetch_or(&g_takenFeatures.features, features, __ATOMIC_SEQ_CST);
        }
    }
    Leave();
    // Outside the table: the clearing's own messages come back through the hooks.
    if (owes) ForEachProcessWindow(features, ClearOwnControl);
    return true;
}

uint32_t FeaturesLeftToTheSweep() {
    if (__atomic_load_n(&g_takenFeatures.overflowed, __ATOMIC_RELAXED) == 0) return 0;
    return __atomic_load_n(&g_takenFeatures.features, __ATOMIC_RELAXED);
}
