#include "hooks/hook_procedures.h"

#include "hooks/control_sweep.h"
#include "hooks/message_behaviours.h"
#include "hooks/take_away_clearing.h"
#include "platform/hook_records.h"
#include "platform/window_messages.h"
#include "state/shared_block.h"
#include "styles/click_activation.h"
#include "styles/creation_styles.h"

intptr_t ZARVO_CALL CbtHookProc(int32_t code, uintptr_t wParam, intptr_t lParam) {
    WindowHandle window = reinterpret_cast<WindowHandle>(wParam);
    if (!IsBoundByExports() && code == kHcbtCreateWnd && lParam != 0 && !IsThisProgramExcluded() &&
        PlatformIsOwnThreadWindow(window)) {
        CreateParamsRecord* createParams = reinterpret_cast<CbtCreateWindowRecord*>(lParam)->lpcs;
        if (createParams != nullptr) {
            ApplyCreationStyles(g_sharedBlock.settings, window, createParams);
        }
    }
    return PlatformCallNextHook(g_sharedBlock.hooks.hCbtHook, code, wParam, lParam);
}

intptr_t ZARVO_CALL CallWndProcHookProc(int32_t code, uintptr_t wParam, intptr_t lParam) {
    if (!IsBoundByExports() && code >= 0 && lParam != 0 && !IsThisProgramExcluded()) {
        const CallWndProcRecord* record = reinterpret_cast<const CallWndProcRecord*>(lParam);
        if (record->hwnd != nullptr) {
            // The sweep message only ever comes by a send, so only this hook sees it.
            if (!IsSweepMessage(record->message)) {
                DispatchHookMessage(g_sharedBlock.settings, record->hwnd, record->message, record->wParam,
                                    record->lParam);
            } else if (PlatformIsOwnThreadWindow(record->hwnd)) {
                if (record->wParam == kSweepTakenFeatures) {
                    SweepTakenFeatures(g_sharedBlock.settings, record->hwnd);
                } else {
                    SweepWindowTree(g_sharedBlock.settings, record->hwnd);
                }
            }
        }
    }
    return PlatformCallNextHook(g_sharedBlock.hooks.hCallWndProcHook, code, wParam, lParam);
}

// Only a message being taken counts: a loop that peeks before it gets shows the hook
// each message twice, and what is posted in answer to a peek comes before the peeked
// input, which the loop would then peek at again, without end.
intptr_t ZARVO_CALL GetMessageHookProc(int32_t code, uintptr_t wParam, intptr_t lParam) {
    if (!IsBoundByExports() && code >= 0 && wParam == kPmRemove && lParam != 0 && !IsThisProgramExcluded()) {
        QueueMessageRecord* record = reinterpret_cast<QueueMessageRecord*>(lParam);
        if (record->hwnd != nullptr) {
            TakeQueuedClick(g_sharedBlock.settings, *record);
            DispatchHookMessage(g_sharedBlock.settings, record->hwnd, record->message, record->wParam, record->lParam);
        }
    }
    return PlatformCallNextHook(g_sharedBlock.hooks.hGetMessageHook, code, wParam, lParam);
}
