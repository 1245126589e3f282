// One engine call at a time. The calls let sent messages in (the tray's callback,
// the menu it opens, a log-off), and a command run inside another would overlap
// their engine calls: a second hooking thread, a record stored while the hooks go
// in. So a command that comes while one with engine calls runs waits its turn.
#pragma once

#include "window/control_ids.h"

// Runs the command now, or, while one with engine calls runs, after it and those
// that came before it; false for an identifier that is no command.
bool RunCommand(ControlId id);

// Runs `work` as a command with engine calls, then each command that came meanwhile,
// in the order they came; those still waiting when the exit runs are dropped.
void RunInTurn(void (*work)());
