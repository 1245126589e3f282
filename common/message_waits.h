// Waiting on a handle without holding up whoever sends to this thread: a thread with
// windows that only blocked would hold up every sender, and a thread that holds global
// hooks every program of the other bitness (Windows calls such a hook as a message
// sent to the thread that installed it).
#pragma once

#include <windows.h>

// Takes the messages other threads send to this one meanwhile, nothing from the
// queue (input, posted commands). True when `handle` was signaled within `timeoutMs`
// (INFINITE waits for as long as it takes).
bool WaitTakingSentMessages(HANDLE handle, DWORD timeoutMs);

// Dispatches this thread's messages, sent and queued, until `handle` is signaled or
// WM_QUIT is taken; a failed wait ends it too.
void PumpUntilSignaled(HANDLE handle);
