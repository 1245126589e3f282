#include "app/controller.h"

#include "app/command_channel.h"
#include "app/commands.h"
#include "app/engine_handover.h"
#include "app/engine_work.h"
#include "app/language_switch.h"
#include "app/message_dispatch.h"
#include "app/program_state.h"
#include "common/thread_trace.h"
#include "engine_link/engine_calls.h"
#include "engine_link/engine_thread.h"
#include "ground/shell_calls.h"
#include "ground/texts.h"
#include "settings/language_key.h"
#include "settings/settings_file.h"
#include "tray/tray_icon.h"
#include "tray/tray_notify.h"
#include "window/settings_window.h"
#include "window/window_mapping.h"
#include "window/window_showing.h"

namespace controller {
namespace {

// A tray menu stays open after a click elsewhere unless its window is in the
// foreground and gets a message once the menu is done: the shell's known remedy.
void PopUpTrayMenu() {
    HWND window = settings_window::Window();
    SetForegroundWindow(window);
    ProcessPendingEvents();
    if (!IsWindow(window)) return;  // a pending close has unloaded it
    settings_window::ShowPopupMenu(IDM_SETTINGS);
    PostMessageW(window, WM_NULL, 0, 0);
}

void OnTrayEvent(uint32_t lParam) {
    if (Program().exiting) return;
    const bool shown = IsWindowVisible(settings_window::Window()) != 0;
    switch (TrayActionFor(TrayMessageFromLParam(lParam), shown)) {
        case TrayAction::ShowWindow: settings_window::ShowSettingsWindow(); break;
        case TrayAction::PopupMenu: PopUpTrayMenu(); break;
        case TrayAction::None: break;
    }
}

// The unload must be done before the system ends the session: the exit waits for the
// engine's running call and never for the user.
void OnSessionEnd(bool ending) {
    if (ending && !Program().exiting) RunCommand(IDM_EXIT);
}

// The engine's running call is waited for (the engine bounds its sends); the records
// still waiting are dropped, the file's choice below replaces them; the commands
// still waiting (a pause, a list) run. Then the file decides, not the controls; it is
// not written. The hooks go last, so the cleared record still reaches every control.
// Paused, nothing is hooked to undo; handing over to an elevated copy, nothing is
// cleared: the styles stay on through it. The waits take only what is sent: nothing
// the user does reaches the window being unloaded.
void RunExitSequence() {
    const thread_trace::Scope traced(thread_trace::Call::kExit);
    Program().exiting = true;
    engine_thread::DropWaitingRecords();
    engine_thread::WaitUntilIdle();
    if (!Program().paused) {
        StyleSettings settings{};
        LoadSettings(settings);
        if (settings.boExitFlag != 0 && !Program().handingOver) {
            HandEngineTheFile(Handover::ClearedRecord);
            engine_thread::WaitUntilIdle();
        }
    }
    {
        const thread_trace::Scope traced(thread_trace::Call::kTrayDelete);
        DeleteTrayIcon();
    }
    if (!Program().paused) HandEngine([] { engine_calls::RemoveHooks(); });
    engine_thread::Stop();
}

// An icon added while the exit runs would outlive the program.
void OnTaskbarCreated() {
    if (!Program().exiting) RestoreTrayIcon();
}

intptr_t OnChannelRequest(uintptr_t tag, size_t size, const void* data) {
    ChannelRequest request{};
    if (!ReadChannelRequest(tag, size, data, request)) return kChannelRefused;
    if (request.command == ChannelCommand::Query) return ChannelCommandDone(request.ticket) ? 1 : 0;
    if (Program().exiting) return kChannelRefused;
    return RunChannelCommand(request.command);
}

const settings_window::ProgramEvents kEvents = {RunCommand,      OnTrayEvent,      OnSessionEnd,
                                                RunExitSequence, OnTaskbarCreated, OnChannelRequest};

}  // namespace

HWND Start(HINSTANCE instance, bool paused) {
    Program() = ProgramState{};  // afresh: the in-process tests start more than once
    Program().paused = paused;
    UseLanguage(LanguageOfFile());
    // The engine starts with the record as read from the file, not as the controls show
    // it, so it starts first and hooks and repaints the desktop while this thread makes
    // the window: the two halves of the start overlap.
    engine_calls::BindOrEnd();
    engine_thread::Start();
    HandEngineTheFile(Program().paused ? Handover::ListOnly : Handover::ListAndHooks);
    HWND window = settings_window::Create(instance, kEvents);
    settings_window::ShowPaused(paused);
    const DWORD token = Shell().tokenElevation();
    Program().elevated = token == kElevatedToken;
    if (token != kFilteredAdministratorToken) settings_window::RemoveMenuItem(IDM_RESTART_AS_ADMIN);
    // An elevated window takes nothing from the user's unelevated programs unless let:
    // the shell's restarted taskbar and a second start's commands must still reach it.
    if (Program().elevated) {
        Shell().allowLowerMessage(window, settings_window::TaskbarCreatedMessage());
        Shell().allowLowerMessage(window, WM_COPYDATA);
    }
    StyleSettings settings{};
    LoadSettings(settings);
    settings_window::SettingsToControls(settings);
    ShowFileLanguage();
    // The icon once the hooks are in: whoever sees it may count on them. A command
    // another program sends meanwhile runs, its engine calls behind the start's.
    engine_thread::WaitUntilIdle();
    if (!Exiting()) {
        const thread_trace::Scope traced(thread_trace::Call::kTrayAdd);
        AddTrayIcon(window, Program().paused, Program().elevated);
    }
    settings_window::MakeTheRestSoon();
    return window;
}

}  // namespace controller
