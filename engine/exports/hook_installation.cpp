#include "exports/hook_installation.h"

#include "hooks/hook_procedures.h"
#include "platform/window_messages.h"

bool HooksAreIn(const HookHandles& installed) {
    return installed.hCbtHook != nullptr || installed.hCallWndProcHook != nullptr ||
           installed.hGetMessageHook != nullptr;
}

bool InstallHooks(HookHandles& shared, HookHandles& installed, ModuleHandle module) {
    if (HooksAreIn(installed)) return false;
    shared.hCbtHook = installed.hCbtHook = PlatformSetHook(kWhCbt, CbtHookProc, module);
    shared.hCallWndProcHook = installed.hCallWndProcHook = PlatformSetHook(kWhCallWndProc, CallWndProcHookProc, module);
    shared.hGetMessageHook = installed.hGetMessageHook = PlatformSetHook(kWhGetMessage, GetMessageHookProc, module);
    return true;
}

void RemoveHooks(HookHandles& installed) {
    PlatformUnsetHook(installed.hGetMessageHook);
    PlatformUnsetHook(installed.hCallWndProcHook);
    PlatformUnsetHook(installed.hCbtHook);
    installed = HookHandles();
}
