// What the engine holds: one settings block shared by every process that has the
// library loaded, and this process's own module handle and installed hooks.
#pragma once

#include "common/zarvo.h"
#include "platform/platform.h"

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

// Non-zero in a process that has called the engine's exports (TOLVANI and the 64-bit
// host): the hooks pass everything on there untouched, so the window that makes the
// choices shows its own layout and not what the engine gives other programs. Marked
// in this process's own data, by the calls themselves: no name or path that another
// program could take on. ZARVOSetHeaderWidth does not mark, being a helper any
// program may call on its own list.
extern int32_t g_boundByExports;

inline void MarkBoundByExports() { __atomic_store_n(&g_boundByExports, 1, __ATOMIC_RELAXED); }
inline bool IsBoundByExports() { return __atomic_load_n(&g_boundByExports, __ATOMIC_RELAXED) != 0; }
