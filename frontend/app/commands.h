// The program's commands, one row a button, menu item or link.
#pragma once

#include "window/control_ids.h"

struct CommandRow {
    ControlId id;
    void (*run)();
    // Calls the engine, whose calls let sent messages in: it runs in its turn.
    bool callsEngine;
};

// Null for an identifier that is no command.
const CommandRow* FindCommand(ControlId id);
