// The program's one message loop, and the same dispatch for the events that a
// handler processes before it goes on.
#pragma once

// Until the quit message; returns its exit code.
int RunMessageLoop();

// Dispatches what is queued now. A quit message taken here is posted again, so the
// main loop still ends on it.
void ProcessPendingEvents();
