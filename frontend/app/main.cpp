// Start-up: one copy only; the settings window loaded hidden, shown at once when
// there is no settings file yet or when Shift is held (a start that touches no
// program, to change settings that harm one); then the window's messages until it
// is unloaded.
#include <windows.h>

#include <string>

#include "app/message_loop.h"
#include "ground/file_exists.h"
#include "settings/settings_file.h"
#include "window/settings_window.h"
#include "window/window_events.h"

namespace {

// Held, never closed, until the process ends.
bool AnotherCopyRuns() {
    HANDLE running = CreateMutexW(nullptr, FALSE, L"Local\\TOLVANI.Running");
    const DWORD error = GetLastError();
    return running == nullptr ? error == ERROR_ACCESS_DENIED : error == ERROR_ALREADY_EXISTS;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    if (AnotherCopyRuns()) return 0;
    const std::wstring iniPath = GetIniPath();
    // The key as it is now, not as this thread's queue has seen it: the thread has
    // only just started.
    const bool safeStart = (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
    settings_window::Create(instance, safeStart);
    if (safeStart || !FileExists(iniPath)) settings_window::ShowSettingsWindow();
    return RunMessageLoop();
}
