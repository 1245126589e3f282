#include "window/window_events.h"

#include <deque>
#include <string>

#include "about/about_box.h"
#include "about/help_and_links.h"
#include "engine_link/engine_calls.h"
#include "excluded_programs/excluded_editor.h"
#include "ground/product.h"
#include "ground/shell_calls.h"
#include "settings/cleared_styles.h"
#include "settings/excluded_programs_value.h"
#include "settings/excluded_programs.h"
#include "settings/settings_file.h"
#include "startup/startup_shortcut.h"
#include "tray/tray_icon.h"
#include "tray/tray_notify.h"
#include "window/about_page.h"
#include "window/message_dispatch.h"
#include "window/settings_window.h"
#include "window/window_state.h"

namespace settings_window {
namespace {

// The file first, the engine second; every time, changed or not. Paused, the file
// alone: the engine gets the file's record when the pause ends.
void ApplySettings() {
    StyleSettings settings{};
    ControlsToSettings(settings);
    SaveSettings(settings);
    if (!State().paused) engine_calls::SendSettings(&settings);
}

// What the clearing exit does, whatever the file's exit flag says.
void ClearAndUnhook() {
    StyleSettings settings{};
    LoadSettings(settings);
    const StyleSettings cleared = ClearedStyles(settings);
    engine_calls::SendSettings(&cleared);
    engine_calls::RemoveHooks();
}

// The hooks go in with the file's record and list, as at a start.
void HookWithTheFile() {
    StyleSettings settings{};
    LoadSettings(settings);
    engine_calls::SendExcludedPrograms(JoinExcludedValue(LoadExcludedPrograms()).c_str());
    engine_calls::InstallHooks(&settings);
}

// Marked paused before the engine calls, whose sends let an Apply or the exit in:
// neither must then hand the engine a record or undo what the pause undoes.
void TogglePause() {
    FormState& state = State();
    state.paused = !state.paused;
    if (state.paused) ClearAndUnhook();
    else HookWithTheFile();
    ShowTrayIconPaused(state.paused);
}

// OK and Cancel only minimize; the resize handler hides.
void Minimize() { ShowWindow(Window(), SW_MINIMIZE); }

void ApplyAndHide() {
    ApplySettings();
    Minimize();
}
void CancelAndHide() { Minimize(); }
void ApplyNow() { ApplySettings(); }
void OpenHelp() { OpenHelpDocument(Window()); }
void ShowFromMenu() { ShowSettingsWindow(); }
void ShowAbout() { ShowAboutBox(Window()); }
void EditExcludedPrograms() { OpenExcludedEditor(Window()); }
void ExitProgram() { DestroyWindow(Window()); }
// A TOLVANI.lnk that starts another program is not ours to keep: it is replaced.
void ToggleStartupShortcut() {
    const bool ours = StartupShortcutIsOurs();
    if (ours ? DeleteStartupShortcut() : CreateStartupShortcut()) return;
    const std::wstring text = std::wstring(ours ? L"スタートアップのショートカットを削除できませんでした."
                                                : L"スタートアップにショートカットを作成できませんでした.") +
                              L"\n" + StartupShortcutFile();
    Shell().messageBox(Window(), text.c_str(), L"" TOLVANI_TITLE, MB_OK | MB_ICONWARNING);
}
void OpenHomePageLink() { OpenHomePage(Window()); }
void OpenMailLinkLabel() { OpenMailLink(Window()); }

struct CommandRow {
    ControlId id;
    void (*click)();
    bool callsEngine;
};

const CommandRow kCommands[] = {
    {IDC_OK_BUTTON, ApplyAndHide, true},
    {IDC_CANCEL_BUTTON, CancelAndHide, false},
    {IDC_APPLY_BUTTON, ApplyNow, true},
    {IDC_HELP_BUTTON, OpenHelp, false},
    {IDM_SETTINGS, ShowFromMenu, false},
    {IDM_ABOUT, ShowAbout, false},
    {IDM_EXCLUDED_PROGRAMS, EditExcludedPrograms, false},
    {IDM_PAUSE, TogglePause, true},
    {IDM_START_WITH_WINDOWS, ToggleStartupShortcut, false},
    {IDM_EXIT, ExitProgram, true},
    {IDC_HOME_PAGE_LINK, OpenHomePageLink, false},
    {IDC_MAIL_LINK, OpenMailLinkLabel, false},
};

const CommandRow* FindCommand(ControlId id) {
    for (const CommandRow& row : kCommands) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

// One engine call at a time. The calls let sent messages in (the tray's callback,
// the menu it opens, a log-off), and a command run inside another would overlap
// their engine calls: a second hooking thread, a record stored while the hooks go
// in. So a command that comes while one with engine calls runs waits its turn.
struct CommandTurns {
    bool running = false;
    std::deque<ControlId> waiting;
};
CommandTurns g_turns;

// Nothing runs once the exit has begun, nor after it has unloaded the window.
bool Exiting() { return State().unloading || State().window == nullptr; }

void RunNow(const CommandRow& row) {
    if (!Exiting()) row.click();
}

// Runs `command`, then each command that came meanwhile, in the order they came;
// those still waiting when the exit runs are dropped with the window.
template <typename Command>
void RunInTurn(Command command) {
    g_turns.running = true;
    command();
    while (!g_turns.waiting.empty() && !Exiting()) {
        const ControlId next = g_turns.waiting.front();
        g_turns.waiting.pop_front();
        RunNow(*FindCommand(next));
    }
    g_turns.waiting.clear();
    g_turns.running = false;
}

// A tray menu stays open after a click elsewhere unless its window is in the
// foreground and gets a message once the menu is done: the shell's known remedy.
void PopUpTrayMenu() {
    HWND window = Window();
    SetForegroundWindow(window);
    ProcessPendingEvents();
    if (!IsWindow(window)) return;  // a pending close has unloaded it
    ShowPopupMenu(IDM_SETTINGS);
    PostMessageW(window, WM_NULL, 0, 0);
}

}  // namespace

bool RunCommand(ControlId id) {
    const CommandRow* row = FindCommand(id);
    if (row == nullptr) return false;
    if (g_turns.running) {
        g_turns.waiting.push_back(id);
    } else if (row->callsEngine) {
        RunInTurn([row] { RunNow(*row); });
    } else {
        RunNow(*row);
    }
    return true;
}

void ShowSettingsWindow() {
    HWND window = Window();
    ShowWindow(window, SW_RESTORE);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
}

// The engine starts with the record as read from the file, not as the controls show
// it, and knows the excluded programs before its hooks reach them. A paused start
// hands it the list all the same, which binds it, so a missing engine ends the start
// as ever.
void LoadAndStart() {
    FillAboutPage();
    StyleSettings settings{};
    LoadSettings(settings);
    SettingsToControls(settings);
    RunInTurn([&settings] {
        engine_calls::SendExcludedPrograms(JoinExcludedValue(LoadExcludedPrograms()).c_str());
        if (!State().paused) engine_calls::InstallHooks(&settings);
    });
    // After the engine's turn: the shell's send takes what others send meanwhile, and
    // a command or close that comes once the icon is there runs at once.
    if (!Exiting()) AddTrayIcon(Window(), State().paused);
}

void RequestExit() { RunCommand(IDM_EXIT); }

// Read each time the menu opens, so a shortcut made or deleted elsewhere shows.
void MarkPopupMenuItems(HMENU menu) {
    if (menu != PopupMenu()) return;
    CheckMenuItem(menu, IDM_PAUSE, MF_BYCOMMAND | (State().paused ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(menu, IDM_START_WITH_WINDOWS, MF_BYCOMMAND | (StartupShortcutIsOurs() ? MF_CHECKED : MF_UNCHECKED));
}

void HideWhenMinimized(UINT sizeType) {
    if (sizeType == SIZE_MINIMIZED) ShowWindow(Window(), SW_HIDE);
}

// Tray events come as mouse moves while the window is hidden; a shown window
// gets only real ones.
void OnTrayCallback(WPARAM, LPARAM position) {
    if (State().unloading || IsWindowVisible(Window())) return;
    switch (TrayActionFor(TrayMessageFromLParam(static_cast<uint32_t>(position)))) {
        case TrayAction::ShowWindow: ShowSettingsWindow(); break;
        case TrayAction::PopupMenu: PopUpTrayMenu(); break;
        case TrayAction::None: break;
    }
}

// The file decides, not the controls; it is not written. The hooks go last, so the
// cleared record still reaches every control. Paused, nothing is hooked to undo.
void RunExitSequence() {
    State().unloading = true;
    if (State().paused) {
        DeleteTrayIcon();
        return;
    }
    StyleSettings settings{};
    LoadSettings(settings);
    if (settings.boExitFlag != 0) {
        const StyleSettings cleared = ClearedStyles(settings);
        engine_calls::SendSettings(&cleared);
    }
    DeleteTrayIcon();
    engine_calls::RemoveHooks();
}

// While a command runs, the exit waits for it like any other command: it is never
// dropped.
void OnSessionEnd(bool ending) {
    if (ending && !State().unloading) RunCommand(IDM_EXIT);
}

// An icon added while the exit runs would outlive the program.
void RestoreIconForNewTaskbar() {
    if (!State().unloading) RestoreTrayIcon();
}

}  // namespace settings_window
