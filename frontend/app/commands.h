// The program's commands: the buttons, menu items and links, and what other programs
// hand over (command_channel.h). Each runs at once on
// the UI thread; what it asks of the engine goes to the engine thread in its turn
// (engine_work.h), so no command waits for another's engine calls.
#pragma once

#include <cstdint>

#include "app/command_channel.h"
#include "window/control_ids.h"

// Runs the command; false for an identifier that is no command. Nothing runs once the
// exit has begun.
bool RunCommand(ControlId id);

// The same for a command another program handed over; its ticket (from 1), or 0 for
// Query, which is no command.
uint32_t RunChannelCommand(ChannelCommand command);
// Whether the command with `ticket` is done, its engine calls included. Commands are
// done in the order they came, so a later ticket done means every earlier one is
// too; one dropped by the exit never is. Ticket 0: whether everything handed to the
// engine so far has run.
bool ChannelCommandDone(uint32_t ticket);
