// The thread on which every call into the engine runs, from the start to the end of
// the exit. The engine's repaint sends to every window on the desktop and waits for
// each (busy, slow or hung programs among them), and the 64-bit host is waited for as
// well: on this thread the wait holds up nobody's input. The UI thread hands it jobs
// and goes on; the thread answers what is sent to it meanwhile and, between jobs,
// takes its queue too (the host announces itself there).
#pragma once

#include <cstdint>

#include "engine_link/engine_jobs.h"

namespace engine_thread {

// Before the first job. If the thread cannot be made, jobs run on the thread that
// adds them.
void Start();
// In the order added (engine_jobs.h); dropped from the time Stop begins until the
// next Start.
void Add(EngineJob job);
// The exit's first step: the records waiting are not handed over.
void DropWaitingRecords();
// Nothing runs and nothing waits.
bool Idle();
// Until Idle, answering what other threads send to this one meanwhile and taking
// nothing from its queue; at once on the engine thread itself.
void WaitUntilIdle();
// The highest ticket of a job that has run.
uint32_t DoneTicket();
// Waits as WaitUntilIdle, then ends the thread.
void Stop();
bool OnEngineThread();

}  // namespace engine_thread
