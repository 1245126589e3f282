#include "app/message_dispatch.h"

#include <windows.h>

#include "excluded_programs/excluded_editor.h"
#include "program_rules/rules_editor.h"
#include "status/status_window.h"
#include "window/settings_window.h"

bool TranslateDialogKeys(MSG& msg) {
    return PreTranslateExcludedEditor(msg) || PreTranslateProgramRulesEditor(msg) || PreTranslateStatusWindow(msg) ||
           settings_window::PreTranslate(msg);
}

void DispatchQueuedMessage(MSG& msg) {
    if (TranslateDialogKeys(msg)) return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

void ProcessPendingEvents() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        DispatchQueuedMessage(msg);
    }
}
