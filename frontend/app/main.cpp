// The program's outline: the command line read (the usage and a switch not understood
// said in the starting prompt's console, or in a box when there is none); one copy only, a second start handing
// its command to the running one, an elevated restart waiting for the copy it replaces; the start (controller.h), with
// the settings window shown at once for /settings, when there is no settings file yet or when Shift is held (a start
// that touches no program, to change settings that harm one); then the window's messages until the exit has unloaded
// it.
#include <windows.h>

#include <string>

#include "app/command_line.h"
#include "app/controller.h"
#include "app/message_loop.h"
#include "app/second_start.h"
#include "common/thread_trace.h"
#include "ground/file_exists.h"
#include "ground/parent_console.h"
#include "ground/process_files.h"
#include "ground/product.h"
#include "ground/shell_calls.h"
#include "ground/text_ids.h"
#include "ground/texts.h"
#include "settings/language_key.h"
#include "settings/settings_file.h"
#include "startup/startup_shortcut_path.h"
#include "window/window_showing.h"

namespace {

constexpr wchar_t kRunningMutex[] = L"Local\\TOLVANI.Running";

// Held, never closed, until the process ends.
bool AnotherCopyRuns() {
    HANDLE running = CreateMutexW(nullptr, FALSE, kRunningMutex);
    const DWORD error = GetLastError();
    return running == nullptr ? error == ERROR_ACCESS_DENIED : error == ERROR_ALREADY_EXISTS;
}

// The copy that restarts elevated ends once this one has started; its mutex goes with it.
constexpr DWORD kTakeOverWaitMs = 20000;
constexpr DWORD kTakeOverPollMs = 50;

// The mutex is held open, not owned, so its being there is what counts; a process id
// may be reused by any program meanwhile, so it only says whether to wait at all.
void WaitForTheOldCopy(DWORD processId) {
    const std::wstring image = ProcessProgramPath(processId);
    if (image.empty() || !SameFilePath(image, OwnProgramPath())) return;
    const DWORD start = GetTickCount();
    for (;;) {
        HANDLE running = OpenMutexW(SYNCHRONIZE, FALSE, kRunningMutex);
        if (running == nullptr && GetLastError() != ERROR_ACCESS_DENIED) return;
        if (running != nullptr) CloseHandle(running);
        if (GetTickCount() - start >= kTakeOverWaitMs) return;
        Sleep(kTakeOverPollMs);
    }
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
        const std::wstring text = asked ? Text(IDS_USAGE) : UnknownArgumentText(arguments != nullptr ? arguments : L"");
        if (!WriteToParentConsole(text))
            Shell().messageBox(nullptr, text.c_str(), L"" TOLVANI_TITLE,
                               MB_OK | (asked ? MB_ICONINFORMATION : MB_ICONWARNING));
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
