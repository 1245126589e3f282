#include "app/commands.h"

#include <string>

#include "about/about_box.h"
#include "about/about_text.h"
#include "about/help_and_links.h"
#include "app/command_line.h"
#include "app/engine_handover.h"
#include "app/engine_work.h"
#include "app/language_switch.h"
#include "app/program_state.h"
#include "engine_link/engine_calls.h"
#include "engine_link/engine_thread.h"
#include "excluded_programs/excluded_editor.h"
#include "ground/own_program_file.h"
#include "ground/product.h"
#include "ground/shell_calls.h"
#include "ground/sibling_paths.h"
#include "ground/text_ids.h"
#include "ground/texts.h"
#include "program_rules/rules_editor.h"
#include "settings/excluded_programs_file.h"
#include "settings/excluded_programs_value.h"
#include "settings/program_rules_file.h"
#include "settings/settings_file.h"
#include "startup/startup_shortcut.h"
#include "status/status_window.h"
#include "tray/tray_icon.h"
#include "window/settings_window.h"
#include "window/window_mapping.h"
#include "window/window_showing.h"

namespace {

// The file first, the engine second; every time, changed or not. Paused, the file
// alone: the engine gets the file's record when the pause ends, so an Apply behind a
// pause hands the engine nothing. A file that did not take the record is said, and the
// engine still gets it: the user asked for it now; false then.
bool ApplySettings() {
    StyleSettings settings{};
    settings_window::ControlsToSettings(settings);
    const bool saved = SaveSettings(settings);
    if (!Program().paused) HandEngineRecord([settings] { engine_calls::SendSettings(&settings); });
    ApplyLanguageChoice();
    if (!saved) {
        const std::wstring text = FormatText(IDS_SETTINGS_NOT_SAVED, {GetIniPath()});
        Shell().messageBox(settings_window::Window(), text.c_str(), L"" TOLVANI_TITLE, MB_OK | MB_ICONWARNING);
    }
    return saved;
}

// The mark, the icon and the state change at once; the engine follows in its turn.
void TogglePause() {
    ProgramState& program = Program();
    program.paused = !program.paused;
    settings_window::ShowPaused(program.paused);
    if (program.paused) {
        HandEngineTheFile(Handover::ClearedRecord);
        HandEngine([] { engine_calls::RemoveHooks(); });
    } else {
        HandEngineTheFile(Handover::ListAndHooks);
    }
    ShowTrayIconPaused(program.paused);
}

// A record the file did not take keeps the window open as the user left it: a hide
// would put the file's values back.
void ApplyAndHide() {
    if (ApplySettings()) settings_window::Minimize();
}
void ApplyNow() { ApplySettings(); }
// The window shows no choice that is not in force: a later Apply would write it.
void CancelAndHide() {
    StyleSettings settings{};
    LoadSettings(settings);
    settings_window::SettingsToControls(settings);
    ShowFileLanguage();
    settings_window::Minimize();
}
void OpenHelp() { OpenHelpDocument(settings_window::Window()); }
void ShowAbout() { ShowAboutBox(settings_window::Window()); }

// The editors' OK has written the file; the engine gets the value, paused or not.
void HandExcludedPrograms(const std::wstring& value) {
    HandEngine([value] { engine_calls::SendExcludedPrograms(value.c_str()); });
}
void HandProgramRules(const std::wstring& value) {
    HandEngine([value] { engine_calls::SendProgramRules(value.c_str()); });
}

void EditExcludedPrograms() { OpenExcludedEditor(settings_window::Window(), HandExcludedPrograms); }
void EditProgramRules() { OpenProgramRulesEditor(settings_window::Window(), HandProgramRules); }

// What the program knows of itself now, for the status window.
StatusContext StatusNow() {
    StatusContext context{Program().paused,           engine_calls::HostRunning(),     {}, {}, LoadProgramRules(),
                          engine_calls::EnginePath(), engine_calls::HostEngineLoadedIn};
    LoadSettings(context.settings);
    context.excluded = JoinExcludedValue(LoadExcludedPrograms().entries);
    return context;
}
void ShowStatus() { OpenStatusWindow(settings_window::Window(), StatusNow); }

// Destroying the window runs the exit sequence (controller.h).
void ExitProgram() { DestroyWindow(settings_window::Window()); }

// A TOLVANI.lnk that starts another program is not ours to keep: it is replaced.
void ToggleStartupShortcut() {
    const bool ours = StartupShortcutIsOurs();
    if (ours ? DeleteStartupShortcut() : CreateStartupShortcut()) return;
    const std::wstring text =
        Text(ours ? IDS_SHORTCUT_NOT_DELETED : IDS_SHORTCUT_NOT_CREATED) + L"\n" + StartupShortcutFile();
    Shell().messageBox(settings_window::Window(), text.c_str(), L"" TOLVANI_TITLE, MB_OK | MB_ICONWARNING);
}
void PauseIfRunning() {
    if (!Program().paused) TogglePause();
}
void ResumeIfPaused() {
    if (Program().paused) TogglePause();
}

// As Apply, with the file in the controls' place: the window shows the file again, and
// the engine, unless paused, gets the list and the record.
void ReloadFromFile() {
    StyleSettings settings{};
    LoadSettings(settings);
    settings_window::SettingsToControls(settings);
    ShowFileLanguage();
    ApplyLanguageChoice();
    HandEngineTheFile(Program().paused ? Handover::ListOnly : Handover::ListAndRecord);
}

// The elevated copy waits for this one to end (main.cpp); a declined prompt changes
// nothing and says nothing (ShellExecute answers it as access denied).
void RestartAsAdministrator() {
    HWND window = settings_window::Window();
    const std::wstring arguments = TakeOverArguments(GetCurrentProcessId());
    const std::wstring file = OwnProgramFile();
    const int result = static_cast<int>(reinterpret_cast<INT_PTR>(
        Shell().execute(window, L"runas", file.c_str(), arguments.c_str(), FolderOf(file).c_str(), SW_SHOWNORMAL)));
    if (result > 32) {
        Program().handingOver = true;
        DestroyWindow(window);
        return;
    }
    if (result == SE_ERR_ACCESSDENIED) return;
    const std::wstring text = Text(IDS_RESTART_FAILED) + L"\n" + ShellFailureReason(result);
    Shell().messageBox(window, text.c_str(), L"" TOLVANI_TITLE, MB_OK | MB_ICONWARNING);
}

void OpenHomePageLink() { OpenHomePage(settings_window::Window()); }
void OpenMailLinkLabel() { OpenMailLink(settings_window::Window()); }

// One row a button, menu item or link.
struct CommandRow {
    ControlId id;
    void (*run)();
};

const CommandRow kCommands[] = {
    {IDC_OK_BUTTON, ApplyAndHide},
    {IDC_CANCEL_BUTTON, CancelAndHide},
    {IDC_APPLY_BUTTON, ApplyNow},
    {IDC_HELP_BUTTON, OpenHelp},
    {IDM_SETTINGS, settings_window::ShowSettingsWindow},
    {IDM_ABOUT, ShowAbout},
    {IDM_EXCLUDED_PROGRAMS, EditExcludedPrograms},
    {IDM_PROGRAM_RULES, EditProgramRules},
    {IDM_STATUS, ShowStatus},
    {IDM_PAUSE, TogglePause},
    {IDM_START_WITH_WINDOWS, ToggleStartupShortcut},
    {IDM_RESTART_AS_ADMIN, RestartAsAdministrator},
    {IDM_EXIT, ExitProgram},
    {IDC_HOME_PAGE_LINK, OpenHomePageLink},
    {IDC_MAIL_LINK, OpenMailLinkLabel},
};

struct ChannelRow {
    ChannelCommand command;
    void (*run)();
};

const ChannelRow kChannelCommands[] = {
    {ChannelCommand::Show, settings_window::ShowSettingsWindow},
    {ChannelCommand::Pause, PauseIfRunning},
    {ChannelCommand::Resume, ResumeIfPaused},
    {ChannelCommand::Reload, ReloadFromFile},
    {ChannelCommand::Exit, ExitProgram},
};

const ChannelRow* FindChannelCommand(ChannelCommand command) {
    for (const ChannelRow& row : kChannelCommands) {
        if (row.command == command) return &row;
    }
    return nullptr;
}

const CommandRow* FindCommand(ControlId id) {
    for (const CommandRow& row : kCommands) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

uint32_t g_lastTicket = 0;

}  // namespace

bool RunCommand(ControlId id) {
    const CommandRow* row = FindCommand(id);
    if (row == nullptr) return false;
    if (!Exiting()) row->run();
    return true;
}

// The mark goes behind the command's own engine calls. An exit's never comes: the
// second start waits for the process to end instead.
uint32_t RunChannelCommand(ChannelCommand command) {
    const ChannelRow* row = FindChannelCommand(command);
    if (row == nullptr) return 0;
    const uint32_t ticket = ++g_lastTicket;
    if (Exiting()) return ticket;
    row->run();
    if (!Exiting()) MarkDoneInTurn(ticket);
    return ticket;
}

bool ChannelCommandDone(uint32_t ticket) {
    return ticket == 0 ? engine_thread::Idle() : ticket <= engine_thread::DoneTicket();
}
