// A start while another copy runs: the command is handed to it over the channel, and
// the start ends with the exit code of command_line.h once the running copy has done
// it (for /exit: has ended), or kExitNotInTime after kHandOverBoundMs.
#pragma once

#include <windows.h>

#include "app/command_line.h"

// Room for the slowest command: an exit that clears, sweeps and ends the 64-bit host.
constexpr DWORD kHandOverBoundMs = 15000;

// `command` is None (which shows the window), Settings, Pause, Resume, Reload or Exit.
int HandToRunningCopy(StartCommand command);
