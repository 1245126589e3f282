// The program's one message loop, and the same dispatch for the events that a
// handler processes before it goes on.
#pragma once

#include <windows.h>

// Until the quit message; returns its exit code.
int RunMessageLoop();

// Dispatches what is queued now. A quit message taken here is posted again, so the
// main loop still ends on it.
void ProcessPendingEvents();

// The keyboard of the settings window and of the excluded programs' editor, through
// the dialog manager; true when one of them took the message.
bool TranslateDialogKeys(MSG& msg);
