// How many records have been stored, in a third shared section: what a process
// remembers of a record's effect on its windows (settled_windows.h) holds only until
// the next record, even one equal to the last, which may follow a stretch without the
// hooks (a pause) in which a program changed its controls unseen.
#pragma once

#include <cstdint>

extern uint32_t g_recordGeneration;

// After the record is stored: a reader that meets the new generation reads the new
// record.
inline void CountNewRecord() { __atomic_fetch_add(&g_recordGeneration, 1, __ATOMIC_RELEASE); }

// Before the record is read: what is settled under this generation then holds for a
// record at least as new.
inline uint32_t RecordGeneration() { return __atomic_load_n(&g_recordGeneration, __ATOMIC_ACQUIRE); }
