// The program's commands, one row a button, menu item or link.
#pragma once

#include "app/command_channel.h"
#include "window/control_ids.h"

struct CommandRow {
    ControlId id;  // the button, menu item or link; IDC_SETTINGS_WINDOW for none
    void (*run)();
    // Calls the engine, whose calls let sent messages in: it runs in its turn.
    bool callsEngine;
};

// Null for an identifier that is no command.
const CommandRow* FindCommand(ControlId id);
// What a command from another program runs; Query is answered, not run.
const CommandRow* FindChannelCommand(ChannelCommand command);
