#include "app/message_loop.h"

#include <windows.h>

#include "exclusions/excluded_editor.h"
#include "window/settings_window.h"

namespace {

void Dispatch(MSG& msg) {
    if (TranslateDialogKeys(msg)) return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

}  // namespace

bool TranslateDialogKeys(MSG& msg) { return PreTranslateExcludedEditor(msg) || frmMain::PreTranslate(msg); }

int RunMessageLoop() {
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) Dispatch(msg);
    return static_cast<int>(msg.wParam);
}

void ProcessPendingEvents() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        Dispatch(msg);
    }
}
