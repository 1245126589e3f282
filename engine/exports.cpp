// The four exported functions but ZARVOSetHeaderWidth, which lives with the
// message behaviours.
#include <cstring>

#include "hook_procedures.h"
#include "shared_block.h"
#include "window_messages.h"
#include "zarvo.h"

namespace {

void RefreshAllWindows() {
    PlatformInvalidateAllWindows();
    PlatformPostToAllTopLevel(kWmPaint, 0, 0);
    PlatformSendToAllTopLevel(kWmPaint, 0, 0);
}

}  // namespace

int32_t ZARVO_CALL ZARVOSetData(const StyleSettings* settings) {
    std::memcpy(&g_sharedBlock.settings, settings, sizeof(StyleSettings));
    RefreshAllWindows();
    return 0;
}

int32_t ZARVO_CALL ZARVOSetHook(const StyleSettings* settings) {
    g_sharedBlock.hCbtHook = PlatformSetHook(kWhCbt, CbtHookProc, g_moduleHandle);
    g_sharedBlock.hCallWndProcHook = PlatformSetHook(kWhCallWndProc, CallWndProcHookProc, g_moduleHandle);
    g_sharedBlock.hGetMessageHook = PlatformSetHook(kWhGetMessage, GetMessageHookProc, g_moduleHandle);
    ZARVOSetData(settings);
    return 0;
}

int32_t ZARVO_CALL ZARVOUnsetHook() {
    PlatformUnsetHook(g_sharedBlock.hGetMessageHook);
    PlatformUnsetHook(g_sharedBlock.hCallWndProcHook);
    PlatformUnsetHook(g_sharedBlock.hCbtHook);
    return 0;
}
