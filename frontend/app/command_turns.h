// One engine call at a time. The calls let sent messages in (the tray's callback,
// the menu it opens, a log-off, another program's command), and a command run inside
// another would overlap their engine calls: a second hooking thread, a record stored
// while the hooks go in. So a command that comes while one with engine calls runs
// waits its turn.
#pragma once

#include <cstdint>

#include "app/command_channel.h"
#include "app/commands.h"
#include "window/control_ids.h"

// Runs the command now, or, while one with engine calls runs, after it and those
// that came before it; false for an identifier that is no command.
bool RunCommand(ControlId id);

// The same for a command another program handed over; its ticket (from 1), or 0
// for Query, which is no command.
uint32_t RunChannelCommand(ChannelCommand command);
// Whether the command with `ticket` has run. Commands run in the order they came, so
// a later ticket done means every earlier one is too; those dropped by the exit never are.
bool ChannelCommandDone(uint32_t ticket);

// Runs `row` in its turn: with engine calls, each command that came meanwhile runs
// after it, in the order they came; those still waiting when the exit runs are dropped.
void RunInTurn(const CommandRow& row);
