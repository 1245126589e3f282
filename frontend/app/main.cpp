// Start-up: one copy only; the settings window loaded hidden, shown at once when
// there is no settings file yet; then the window's messages until it is unloaded.
#include <windows.h>

#include <string>

#include "app/message_loop.h"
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
    frmMain::Create(instance);
    if (!FileExists(iniPath)) frmMain::ShowSettingsWindow();
    return RunMessageLoop();
}
