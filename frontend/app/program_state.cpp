/*
 * Holds the single ProgramState, made at first use; a missing window counts as exiting whatever
 * the flag says.
 */
#include "app/program_state.h"

#include "window/settings_window.h"

ProgramState& Program() {
    static ProgramState program;
    return program;
}

bool Exiting() { return Program().exiting || settings_window::Window() == nullptr; }
