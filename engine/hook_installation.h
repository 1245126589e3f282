#pragma once

#include "platform.h"
#include "shared_block.h"

// Installs the three hooks for every thread on the desktop, from `module`, and puts
// each handle into both copies as soon as it has it: the hook may already run in
// another process, passing calls on with the shared copy. A failure leaves the zero
// handle the platform gave; nobody is told.
void InstallHooks(HookHandles& shared, HookHandles& installed, ModuleHandle module);

// Removes the hooks in the reverse order of installation.
void RemoveHooks(const HookHandles& installed);
