#include "hook_procedures.h"
#include "shared_block.h"
#include "window_messages.h"
#include "zarvo.h"

// Thread 0: every thread on the desktop. Failures leave the zero handle the
// platform gave; nobody is told.
int32_t ZARVO_CALL ZARVOSetHook(const StyleSettings* settings) {
    g_sharedBlock.hCbtHook = PlatformSetHook(kWhCbt, CbtHookProc, g_moduleHandle);
    g_sharedBlock.hCallWndProcHook = PlatformSetHook(kWhCallWndProc, CallWndProcHookProc, g_moduleHandle);
    g_sharedBlock.hGetMessageHook = PlatformSetHook(kWhGetMessage, GetMessageHookProc, g_moduleHandle);
    ZARVOSetData(settings);
    return 0;
}

// The handles and settings stay in the block; nothing is reverted.
int32_t ZARVO_CALL ZARVOUnsetHook() {
    PlatformUnsetHook(g_sharedBlock.hGetMessageHook);
    PlatformUnsetHook(g_sharedBlock.hCallWndProcHook);
    PlatformUnsetHook(g_sharedBlock.hCbtHook);
    return 0;
}
