// The program's outline: the command line read; one copy only, a second start handing
// its command to the running one, an elevated restart waiting for the copy it replaces; the start (controller.h), with the settings window
// shown at once for /settings, when there is no settings file yet or when Shift is
// held (a start that touches no program, to change settings that harm one); then the
// window's messages until the exit has unloaded it.
#include <windows.h>

#include <string>

#include "app/command_line.h"
#include "app/controller.h"
#include "app/message_loop.h"
#include "app/second_start.h"
#include "ground/file_exists.h"
#include "ground/product.h"
#include "ground/shell_calls.h"
#include "ground/text_ids.h"
#include "ground/texts.h"
#include "settings/language_key.h"
#include "settings/settings_file.h"
#include "thread_trace.h"
#include "window/window_showing.h"

namespace {

// Held, never closed, until the process ends.
bool AnotherCopyRuns() {
    HANDLE running = CreateMutexW(nullptr, FALSE, L"Local\\TOLVANI.Running");
    const DWORD error = GetLastError();
    return running == nullptr ? error == ERROR_ACCESS_DENIED : error == ERROR_ALREADY_EXISTS;
}

// The copy that restarts elevated ends once this one has started; its mutex goes with it.
constexpr DWORD kTakeOverWaitMs = 20000;

void WaitForTheOldCopy(DWORD processId) {
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    if (process == nullptr) return;  // already gone
    WaitForSingleObject(process, kTakeOverWaitMs);
    CloseHandle(process);
}

// What only a running copy can do.
bool NeedsRunningCopy(StartCommand command) {
    return command == StartCommand::Resume || command == StartCommand::Reload || command == StartCommand::Exit;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int) {
    UseLanguage(LanguageOfFile());
    const CommandLine commandLine = ParseCommandLine(arguments != nullptr ? arguments : L"");
    const StartCommand command = commandLine.command;
    if (command == StartCommand::Usage || command == StartCommand::Unknown) {
        const bool asked = command == StartCommand::Usage;
        Shell().messageBox(nullptr, Text(IDS_USAGE).c_str(), L"" TOLVANI_TITLE, MB_OK | (asked ? MB_ICONINFORMATION : MB_ICONWARNING));
        return asked ? kExitDone : kExitUnknownArgument;
    }
    if (command == StartCommand::TakeOver) WaitForTheOldCopy(commandLine.processId);
    if (AnotherCopyRuns()) {
        if (command != StartCommand::TakeOver) return HandToRunningCopy(command);
        Shell().messageBox(nullptr, Text(IDS_TAKE_OVER_FAILED).c_str(), L"" TOLVANI_TITLE, MB_OK | MB_ICONWARNING);
        return kExitNotInTime;
    }
    if (NeedsRunningCopy(command)) return kExitNoCopyRunning;
    const std::wstring iniPath = GetIniPath();
    // The key as it is now, not as this thread's queue has seen it: the thread has
    // only just started.
    const bool safeStart = (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
    thread_trace::StartFromEnvironment(L"");
    thread_trace::NameThisThread(thread_trace::Lane::kUi);
    {
        const thread_trace::Scope traced(thread_trace::Call::kStart);
        controller::Start(instance, safeStart || command == StartCommand::Pause);
    }
    if (safeStart || command == StartCommand::Settings || !FileExists(iniPath)) settings_window::ShowSettingsWindow();
    const int exitCode = RunMessageLoop();
    thread_trace::WriteOut();
    return exitCode;
}
