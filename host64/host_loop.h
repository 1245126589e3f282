// The host's message loop. Windows calls a hook of the other bitness out of context
// on the thread that installed it, as a message to it, so that thread must keep
// taking messages for as long as the hooks are in.
#pragma once

#include <windows.h>

// Dispatches this thread's messages until `tolvaniProcess` is signaled (TOLVANI has
// ended, however) or WM_QUIT is taken; a failed wait ends it too.
void PumpUntilEnded(HANDLE tolvaniProcess);
