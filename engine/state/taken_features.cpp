#include "state/taken_features.h"

TakenFeatures g_takenFeatures = {};

// The round counts up before the features grow: a thread that has seen the features
// grow sees the new round too, counts the threads again and does not drop them.
void NoteTakenFeatures(uint32_t lost, uint32_t held) {
    if (lost != 0) {
        __atomic_fetch_add(&g_takenFeatures.round, 1, __ATOMIC_SEQ_CST);
        __atomic_fetch_or(&g_takenFeatures.features, lost, __ATOMIC_SEQ_CST);
    }
    __atomic_fetch_and(&g_takenFeatures.features, ~held, __ATOMIC_SEQ_CST);
}
