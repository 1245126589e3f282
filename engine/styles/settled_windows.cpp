#include "styles/settled_windows.h"

#include "state/program_decision.h"
#include "state/record_generation.h"

SettledWindows g_settledWindows = {};

namespace {

bool Enter() { return __atomic_exchange_n(&g_settledWindows.busy, 1, __ATOMIC_ACQUIRE) == 0; }

void Leave() { __atomic_store_n(&g_settledWindows.busy, 0, __ATOMIC_RELEASE); }

void ForgetAll(SettledEpoch epoch) {
    for (WindowHandle& window : g_settledWindows.windows) window = nullptr;
    g_settledWindows.oldest = 0;
    g_settledWindows.epoch = epoch;
}

// Inside the table: entries of another epoch, or any after a forgetting that found it
// busy, are gone; the table then holds for `epoch`.
void Adopt(SettledEpoch epoch) {
    const SettledEpoch& held = g_settledWindows.epoch;
    const bool stale = __atomic_exchange_n(&g_settledWindows.stale, 0, __ATOMIC_ACQUIRE) != 0;
    if (stale || held.record != epoch.record || held.decision != epoch.decision) ForgetAll(epoch);
}

// The slot of `window`, the capacity when it has none.
uint32_t SlotOf(WindowHandle window) {
    uint32_t slot = 0;
    while (slot < kSettledWindowCapacity && g_settledWindows.windows[slot] != window) ++slot;
    return slot;
}

}  // namespace

SettledEpoch CurrentSettledEpoch() { return {RecordGeneration(), DecisionWord()}; }

bool IsSettled(WindowHandle window, uint32_t style, SettledEpoch epoch) {
    if (!Enter()) return false;
    Adopt(epoch);
    const uint32_t slot = SlotOf(window);
    const bool settled = slot < kSettledWindowCapacity && g_settledWindows.styles[slot] == style;
    Leave();
    return settled;
}

void RememberSettled(WindowHandle window, uint32_t style, SettledEpoch epoch) {
    if (!Enter()) return;
    Adopt(epoch);
    uint32_t slot = SlotOf(window);
    if (slot == kSettledWindowCapacity) {
        slot = g_settledWindows.oldest;
        g_settledWindows.oldest = (slot + 1) % kSettledWindowCapacity;
        g_settledWindows.windows[slot] = window;
    }
    g_settledWindows.styles[slot] = style;
    Leave();
}

void ForgetSettled(WindowHandle window) {
    if (!Enter()) {
        __atomic_store_n(&g_settledWindows.stale, 1, __ATOMIC_RELEASE);
        return;
    }
    const uint32_t slot = SlotOf(window);
    if (slot < kSettledWindowCapacity) g_settledWindows.windows[slot] = nullptr;
    Leave();
}
