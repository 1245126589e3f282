// The taking off of what decisions took away (state/taken_features.h), by each thread
// from its own controls.
#pragma once

#include <cstdint>

// At each hooked call of a thread of a program that is not left alone: while the set
// holds features, a thread that owes takes their bits off its own controls, hidden ones
// too, as the clearing record would; the last one drops the set. One load otherwise.
// False when the thread owes and another is at the table: the call is passed on.
bool ClearWhatThisThreadOwes();

// The set, for the sweep of a thread the table could not hold; 0 when it held all.
uint32_t FeaturesLeftToTheSweep();

// The test of every hooked call: the decision (state/program_decision.h), then, while
// decisions have taken features away, the calling thread takes their bits off its own
// controls if it has not yet. True, so that the call is passed on untouched, also while
// a thread that still owes a clearing cannot do it now.
bool IsThisProgramExcluded();
