// What the program is doing, as its controller keeps it.
#pragma once

struct ProgramState {
    // The hooks are out by the user's choice (or a start with Shift held): the file
    // still takes Apply and OK, the engine nothing, and the exit has nothing to undo.
    bool paused = false;
    // Set by the exit sequence's first step: its engine and shell calls let sent
    // messages in, and a tray event or command then must not act on the window.
    bool exiting = false;
    // Runs with an administrator's full token: its hooks reach elevated programs too.
    bool elevated = false;
    // The exit hands over to an elevated copy: the styles stay, nothing is cleared.
    bool handingOver = false;
};

ProgramState& Program();

// Nothing runs once the exit has begun, nor after it has unloaded the window.
bool Exiting();
