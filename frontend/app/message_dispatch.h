// How a message taken from the queue is handled: the keyboard of TOLVANI's windows
// through the dialog manager first; and the same for the events that a handler
// processes before it goes on.
#pragma once

#include <windows.h>

// The keyboard of the settings window and of the editors of the excluded programs and
// of the program rules, through the dialog manager; true when one of them took the
// message.
bool TranslateDialogKeys(MSG& msg);

// The dialog keys, else translated and dispatched.
void DispatchQueuedMessage(MSG& msg);

// Dispatches what is queued now. A quit message taken here is posted again, so the
// main loop still ends on it.
void ProcessPendingEvents();
