#pragma once

#include <cstdint>

#include "common/zarvo.h"

// Each passes every call on to the next hook and returns its result; in a program
// excluded (program_decision.h) and in the one that binds the engine (shared_block.h)
// that is all it does. Only the get-message hook may
// change the message it is given (click_activation.h).
intptr_t ZARVO_CALL CbtHookProc(int32_t code, uintptr_t wParam, intptr_t lParam);
intptr_t ZARVO_CALL CallWndProcHookProc(int32_t code, uintptr_t wParam, intptr_t lParam);
intptr_t ZARVO_CALL GetMessageHookProc(int32_t code, uintptr_t wParam, intptr_t lParam);
