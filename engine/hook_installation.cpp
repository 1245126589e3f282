#include "hook_procedures.h"
#include "shared_block.h"
#include "window_messages.h"
#include "zarvo.h"

// Thread 0: every thread on the desktop. Failures leave the zero handle the
// platform gave; nobody is told.
int32_t ZARVO_CALL ZARVOSetHook(const StyleSettings* settings) {
    g_sharedBlock.hooks.hCbtHook = g_installedHooks.hCbtHook =
        PlatformSetHook(kWhCbt, CbtHookProc, g_moduleHandle);
    g_sharedBlock.hooks.hCallWndProcHook = g_installedHooks.hCallWndProcHook =
        PlatformSetHook(kWhCallWndProc, CallWndProcHookProc, g_moduleHandle);
    g_sharedBlock.hooks.hGetMessageHook = g_installedHooks.hGetMessageHook =
        PlatformSetHook(kWhGetMessage, GetMessageHookProc, g_moduleHandle);
    ZARVOSetData(settings);
    return 0;
}

// This process's own copies, whatever the shared block holds by now; the handles and
// settings stay in the block, and nothing is reverted.
int32_t ZARVO_CALL ZARVOUnsetHook() {
    PlatformUnsetHook(g_installedHooks.hGetMessageHook);
    PlatformUnsetHook(g_installedHooks.hCallWndProcHook);
    PlatformUnsetHook(g_installedHooks.hCbtHook);
    return 0;
}
