#include "app/second_start.h"

#include <string>

#include "app/command_channel.h"
#include "ground/process_files.h"
#include "ground/product.h"
#include "ground/shell_calls.h"
#include "ground/text_ids.h"
#include "ground/texts.h"
#include "startup/startup_shortcut_path.h"
#include "window/settings_window.h"

namespace {

constexpr DWORD kPollMs = 50;

struct CommandRow {
    StartCommand start;
    ChannelCommand channel;
};

const CommandRow kCommands[] = {
    {StartCommand::None, ChannelCommand::Show},     {StartCommand::Settings, ChannelCommand::Show},
    {StartCommand::Pause, ChannelCommand::Pause},   {StartCommand::Resume, ChannelCommand::Resume},
    {StartCommand::Reload, ChannelCommand::Reload}, {StartCommand::Exit, ChannelCommand::Exit},
};

class Deadline {
public:
    Deadline() : start_(GetTickCount()) {}
    // Unsigned subtraction survives the tick count's wrap: from 0xFFFFFF00 to 0x100 is 512 ms
    // spent, 14488 left. Past the bound it gives 0, since 15000 - 16000 would wrap to a huge
    // timeout.
    DWORD remaining() const {
        const DWORD spent = GetTickCount() - start_;
        return spent >= kHandOverBoundMs ? 0 : kHandOverBoundMs - spent;
    }

private:
    DWORD start_;
};

// A timeout or a hung window gives the same value as a refusal, so callers have one failure to
// handle.
intptr_t Send(HWND window, const ChannelRequest& request, DWORD timeoutMs) {
    COPYDATASTRUCT data{kChannelTag, sizeof request, const_cast<ChannelRequest*>(&request)};
    DWORD_PTR result = 0;
    if (SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, timeoutMs,
                            &result) == 0)
        return kChannelRefused;
    return static_cast<intptr_t>(result);
}

// The running copy makes its window early in its start, once it has handed the engine
// the file; one that has only just taken the mutex gets the bound to make it.
HWND FindRunningCopy(const Deadline& deadline) {
    for (;;) {
        if (HWND window = FindWindowW(settings_window::kMainClassName, nullptr)) return window;
        if (deadline.remaining() == 0) return nullptr;
        Sleep(kPollMs);
    }
}

// Without a process handle the window stands in for the process, and its disappearance counts as
// the end.
bool Ended(HANDLE process, HWND window, const Deadline& deadline) {
    if (process != nullptr) return WaitForSingleObject(process, deadline.remaining()) == WAIT_OBJECT_0;
    while (IsWindow(window)) {
        if (deadline.remaining() == 0) return false;
        Sleep(kPollMs);
    }
    return true;
}

// A query that fails or is refused is merely not 1, so it is asked again until the time is up.
bool Done(HWND window, uint32_t ticket, const Deadline& deadline) {
    for (;;) {
        if (Send(window, ChannelRequest{ChannelCommand::Query, ticket}, deadline.remaining()) == 1) return true;
        if (deadline.remaining() == 0) return false;
        Sleep(kPollMs);
    }
}

// Only a copy of this very file gets the foreground right and the command: any program
// can make a window of the settings window's class.
bool RunsThisProgram(DWORD processId, std::wstring& holder) {
    holder = ProcessProgramPath(processId);
    return !holder.empty() && SameFilePath(holder, OwnProgramPath());
}

void SayWhoHoldsIt(DWORD processId, const std::wstring& holder) {
    const std::wstring text = FormatText(
        IDS_WINDOW_HELD_BY_OTHER, {holder.empty() ? FormatText(IDS_PROCESS_ID, {std::to_wstring(processId)}) : holder});
    Shell().messageBox(nullptr, text.c_str(), L"" TOLVANI_TITLE, MB_OK | MB_ICONWARNING);
}

}  // namespace

int HandToRunningCopy(StartCommand start) {
    ChannelCommand command = ChannelCommand::Show;
    for (const CommandRow& row : kCommands) {
        if (row.start == start) command = row.channel;
    }
    const Deadline deadline;
    HWND window = FindRunningCopy(deadline);
    if (window == nullptr) return kExitNotInTime;
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    std::wstring holder;
    if (!RunsThisProgram(processId, holder)) {
        SayWhoHoldsIt(processId, holder);
        return kExitNotThisProgram;
    }
    Shell().allowSetForeground(processId);
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    const intptr_t ticket = Send(window, ChannelRequest{command, 0}, deadline.remaining());
    bool done = false;
    if (ticket != kChannelRefused) {
        done = command == ChannelCommand::Exit ? Ended(process, window, deadline)
                                               : Done(window, static_cast<uint32_t>(ticket), deadline);
    }
    if (process != nullptr) CloseHandle(process);
    return done ? kExitDone : kExitNotInTime;
}
