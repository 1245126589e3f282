// Every window of the program takes a WM_COMMAND only from its own controls: one with
// no control, or naming a window that is not one of its own, does nothing, whoever
// sends or posts it; the same command from the control itself still works.
#include <gtest/gtest.h>

#include <functional>

#include "excluded_programs/excluded_editor.h"
#include "lifecycle_fixture.h"
#include "program_rules/rule_dialog.h"
#include "program_rules/rules_editor.h"
#include "program_rules/rules_layout.h"
#include "status/status_window.h"
#include "window/settings_window.h"
#include "window/window_showing.h"

namespace {

struct GuardCase {
    const char* what;
    std::function<HWND()> open;  // the window, opened as the user opens it
    int command;                 // a command that closes or hides it
    std::function<bool()> stillThere;
};

bool Shown(HWND window) { return IsWindow(window) && IsWindowVisible(window); }

HWND OpenRulesEditor() {
    SendCommand(settings_window::Window(), IDM_PROGRAM_RULES);
    Pump();
    return ProgramRulesEditor();
}

const GuardCase kCases[] = {
    {"the settings window, Cancel",
     [] {
         settings_window::ShowSettingsWindow();
         Pump();
         return settings_window::Window();
     },
     IDC_CANCEL_BUTTON, [] { return Shown(settings_window::Window()); }},
    {"the settings window, 終了(&X)",
     [] {
         settings_window::ShowSettingsWindow();
         Pump();
         return settings_window::Window();
     },
     IDM_EXIT, [] { return IsWindow(settings_window::Window()) != FALSE; }},
    {"the excluded programs' editor",
     [] {
         SendCommand(settings_window::Window(), IDM_EXCLUDED_PROGRAMS);
         Pump();
         return ExcludedEditor();
     },
     IDCANCEL, [] { return ExcludedEditor() != nullptr; }},
    {"the program rules' editor", OpenRulesEditor, kRulesCancel, [] { return ProgramRulesEditor() != nullptr; }},
    {"the rule dialog",
     [] {
         SendMessageW(GetDlgItem(OpenRulesEditor(), kRulesAdd), BM_CLICK, 0, 0);
         Pump();
         return RuleDialog();
     },
     kRulesCancel, [] { return RuleDialog() != nullptr; }},
    {"the status window",
     [] {
         SendCommand(settings_window::Window(), IDM_STATUS);
         Pump();
         return StatusWindow();
     },
     IDCANCEL, [] { return StatusWindow() != nullptr; }},
};

TEST(CommandGuard, AWindowTakesACommandOnlyFromItsOwnControls) {
    for (const GuardCase& c : kCases) {
        SCOPED_TRACE(c.what);
        LiveForm form(nullptr);
        HWND window = c.open();
        ASSERT_NE(window, nullptr);
        // A window of the same process that is not one of its controls.
        HWND stranger = CreateWindowExW(0, L"BUTTON", L"stranger", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
        const WPARAM clicked = MAKEWPARAM(c.command, BN_CLICKED);
        SendMessageW(window, WM_COMMAND, clicked, 0);
        PostMessageW(window, WM_COMMAND, clicked, 0);
        SendMessageW(window, WM_COMMAND, clicked, reinterpret_cast<LPARAM>(stranger));
        SendMessageW(window, WM_COMMAND, clicked, reinterpret_cast<LPARAM>(window));
        Pump();
        EXPECT_TRUE(c.stillThere()) << "a command came without its control and ran";
        EXPECT_EQ(EngineLog().size(), kStartCalls);
        DestroyWindow(stranger);

        if (c.command == IDM_EXIT) continue;  // a menu item: it has no control to send it
        SendCommand(window, c.command);
        Pump();
        EXPECT_FALSE(c.stillThere()) << "the control's own command did nothing";
    }
}

}  // namespace
