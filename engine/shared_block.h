// What the engine holds: one settings block shared by every process that has the
// library loaded, and this process's own module handle and installed hooks.
#pragma once

#include "platform.h"
#include "zarvo.h"

struct HookHandles {
    HookHandle hCbtHook;
    HookHandle hCallWndProcHook;
    HookHandle hGetMessageHook;
};

struct SharedBlock {
    StyleSettings settings;
    HookHandles hooks;
};

extern SharedBlock g_sharedBlock;
extern ModuleHandle g_moduleHandle;

// The hooks this process installed, kept where no other process can write: any
// process that maps the library can overwrite the shared copies, and ZARVOUnsetHook
// must still remove what was installed. The hook procedures pass calls on with the
// shared copies, the only ones every process has (NT ignores that handle).
extern HookHandles g_installedHooks;
