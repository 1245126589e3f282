// The clearing record's sweep. The paint-time merges reach only controls that paint
// while the hooks are in, so the controls on a hidden page, in a minimised window or
// painting only later would keep the added styles once the hooks are gone. Before
// then, every thread that answers brings each of its own managed controls, out of
// sight or not, in line with the settings.
#pragma once

#include <cstdint>

#include "common/zarvo.h"
#include "platform/platform.h"

// Registered messages start here; the sweep's number is one of them, so any other
// message is told apart without asking for it.
constexpr uint32_t kFirstRegisteredMessage = 0xC000;

// What a sweep does, its message's wParam: the record's merges (the clearing record's
// sweep), or only the features the program's last decision took away, cleared.
enum SweepKind : uintptr_t { kSweepRecord = 0, kSweepTakenFeatures = 1 };

// In the caller of ZARVOSetData or ZARVOSetProgramRules: the sweep message is sent to every top-level window
// and to each child of another thread than its parent's (that thread's own subtree,
// walked there), each waited for kSweepWindowMs at most and none once kSweepRoundMs
// have passed since the first.
constexpr uint32_t kSweepWindowMs = 200;
constexpr uint32_t kSweepRoundMs = 1500;
void SweepEveryProgram(SweepKind kind);

inline bool IsSweepMessage(uint32_t message) {
    return message >= kFirstRegisteredMessage && message == PlatformSweepMessage();
}

// In the thread that got the sweep for `root`, one of its own windows: the paint-time
// merges, visibility aside, for it and each of its descendants of this thread. Others'
// are left to their own thread, which the caller sends the sweep too: a send from
// inside a hook could wait on a thread that waits on this one.
void SweepWindowTree(const StyleSettings& settings, WindowHandle root);
// The take-away sweep's message has the thread decide and clear what it owes before
// any call (take_away_clearing.h); this walk is for a thread the table of owing threads
// could not hold: the managed bits of the features still to be taken off, taken off
// `root` and its descendants of this thread, as the clearing record would take them.
void SweepTakenFeatures(const StyleSettings& settings, WindowHandle root);
