// What the engine holds: one settings block shared by every process that has the
// library loaded, and this process's own module handle.
#pragma once

#include "platform.h"
#include "zarvo.h"

struct SharedBlock {
    StyleSettings settings;
    HookHandle hCbtHook;
    HookHandle hCallWndProcHook;
    HookHandle hGetMessageHook;
};

extern SharedBlock g_sharedBlock;
extern ModuleHandle g_moduleHandle;

// Any non-zero value of a flag counts as on.
inline bool IsOn(int32_t StyleSettings::*field) { return g_sharedBlock.settings.*field != 0; }

inline uint32_t SettingBits(int32_t StyleSettings::*field) {
    return static_cast<uint32_t>(g_sharedBlock.settings.*field);
}
