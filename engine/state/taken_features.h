// The features decisions took away from this program while its controls still carry
// their bits, in this process's own data (taken off by hooks/take_away_clearing). A thread takes the bits off its own
// controls only (a send from inside a hook to another thread could wait on one that waits on it), so the set is kept
// until every thread that holds controls of those kinds has done so: at the take-away sweep, or at its next hooked call
// before anything else when the sweep gave up on it.
#pragma once

#include <cstdint>

// The threads that still owe a clearing; one that finds the table busy tries again at
// its next call. A program with more such threads than this has the rest clear at the
// sweep only, as ever.
constexpr uint32_t kOwingThreadCapacity = 64;

struct TakenFeatures {
    uint32_t features;  // what is still to be taken off; grows, never overwritten
    uint32_t round;     // one more each time the features grow, before they do
    int32_t busy;       // a thread of this process is at the table
    // Under the table: the round its threads were counted for.
    uint32_t countedRound;
    int32_t overflowed;
    uint32_t owingCount;
    uint32_t owing[kOwingThreadCapacity];
};

extern TakenFeatures g_takenFeatures;

// By the thread that decided: `lost` joins the set, `held` (what the program has now,
// which its paints give back) leaves it. Never fails and never waits.
void NoteTakenFeatures(uint32_t lost, uint32_t held);
