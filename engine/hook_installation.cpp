#include "hook_installation.h"

#include "hook_procedures.h"
#include "window_messages.h"

void InstallHooks(HookHandles& shared, HookHandles& installed, ModuleHandle module) {
    shared.hCbtHook = installed.hCbtHook = PlatformSetHook(kWhCbt, CbtHookProc, module);
    shared.hCallWndProcHook = installed.hCallWndProcHook =
        PlatformSetHook(kWhCallWndProc, CallWndProcHookProc, module);
    shared.hGetMessageHook = installed.hGetMessageHook =
        PlatformSetHook(kWhGetMessage, GetMessageHookProc, module);
}

void RemoveHooks(const HookHandles& installed) {
    PlatformUnsetHook(installed.hGetMessageHook);
    PlatformUnsetHook(installed.hCallWndProcHook);
    PlatformUnsetHook(installed.hCbtHook);
}
