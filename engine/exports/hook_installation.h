#pragma once

#include "platform/platform.h"
#include "state/shared_block.h"

// Installs the three hooks for every thread on the desktop, from `module`, and puts
// each handle into both copies as soon as it has it: the hook may already run in
// another process, passing calls on with the shared copy. A failure leaves the zero
// handle the platform gave; nobody is told. Installs nothing and returns false while
// this process's hooks are in: a second chain would run every hook twice per message,
// and only one of them could be removed.
bool InstallHooks(HookHandles& shared, HookHandles& installed, ModuleHandle module);

// Whether this process's hooks are in.
bool HooksAreIn(const HookHandles& installed);

// Removes the hooks in the reverse order of installation and forgets them.
void RemoveHooks(HookHandles& installed);
