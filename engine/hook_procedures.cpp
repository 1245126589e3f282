#include "hook_procedures.h"

#include "creation_rules.h"
#include "hook_records.h"
#include "message_behaviours.h"
#include "program_decision.h"
#include "shared_block.h"
#include "window_messages.h"

intptr_t ZARVO_CALL CbtHookProc(int32_t code, uintptr_t wParam, intptr_t lParam) {
    WindowHandle window = reinterpret_cast<WindowHandle>(wParam);
    if (code == kHcbtCreateWnd && lParam != 0 && !IsThisProgramLeftOut() && PlatformIsOwnThreadWindow(window)) {
        CreateParamsRecord* createParams = reinterpret_cast<CbtCreateWindowRecord*>(lParam)->lpcs;
        if (createParams != nullptr) {
            ApplyCreationRules(g_sharedBlock.settings, window, createParams);
        }
    }
    return PlatformCallNextHook(g_sharedBlock.hooks.hCbtHook, code, wParam, lParam);
}

intptr_t ZARVO_CALL CallWndProcHookProc(int32_t code, uintptr_t wParam, intptr_t lParam) {
    if (code >= 0 && lParam != 0 && !IsThisProgramLeftOut()) {
        const CallWndProcRecord* record = reinterpret_cast<const CallWndProcRecord*>(lParam);
        if (record->hwnd != nullptr) {
            DispatchHookMessage(g_sharedBlock.settings, record->hwnd, record->message, record->wParam,
                                record->lParam);
        }
    }
    return PlatformCallNextHook(g_sharedBlock.hooks.hCallWndProcHook, code, wParam, lParam);
}

intptr_t ZARVO_CALL GetMessageHookProc(int32_t code, uintptr_t wParam, intptr_t lParam) {
    if (code >= 0 && lParam != 0 && !IsThisProgramLeftOut()) {
        const QueueMessageRecord* record = reinterpret_cast<const QueueMessageRecord*>(lParam);
        if (record->hwnd != nullptr) {
            DispatchHookMessage(g_sharedBlock.settings, record->hwnd, record->message, record->wParam,
                                record->lParam);
        }
    }
    return PlatformCallNextHook(g_sharedBlock.hooks.hGetMessageHook, code, wParam, lParam);
}
