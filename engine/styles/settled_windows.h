// The list views known to hold the extended style the record wants, so that their
// paints send nothing: the query the paint merge would send is a message every hook
// sees again. Kept in this process's own data, a fixed number of windows, the oldest
// forgotten first when it is full: a forgotten window costs its next paint one query.
#pragma once

#include <cstdint>

#include "platform/platform.h"

constexpr uint32_t kSettledWindowCapacity = 32;

// What the entries hold under: the records stored and the decision about the excluded
// programs. A new record may follow a stretch without hooks, and a stretch in which the
// program was left out (or a thread passed messages on while another decided) ends
// with a new decision: in either the program may have changed its controls unseen.
struct SettledEpoch {
    uint32_t record;
    uint32_t decision;
};

struct SettledWindows {
    int32_t busy;   // a thread of this process is at the table
    int32_t stale;  // a window was forgotten while the table was busy: all go
    SettledEpoch epoch;
    uint32_t oldest;  // the slot the next window takes
    WindowHandle windows[kSettledWindowCapacity];
    uint32_t styles[kSettledWindowCapacity];
};

extern SettledWindows g_settledWindows;

// Read before the record's wanted value.
SettledEpoch CurrentSettledEpoch();

// Whether `window` was settled at `style` under `epoch`. A thread that finds another at
// the table takes it as not settled rather than wait, and remembers nothing.
bool IsSettled(WindowHandle window, uint32_t style, SettledEpoch epoch);
void RememberSettled(WindowHandle window, uint32_t style, SettledEpoch epoch);
// Never fails: with the table busy, the whole table is forgotten at its next use.
void ForgetSettled(WindowHandle window);
