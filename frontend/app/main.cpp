// The program's outline: one copy only; the start (controller.h), with the settings
// window shown at once when there is no settings file yet or when Shift is held (a
// start that touches no program, to change settings that harm one); then the
// window's messages until the exit has unloaded it.
#include <windows.h>

#include <string>

#include "app/controller.h"
#include "app/message_loop.h"
#include "ground/file_exists.h"
#include "settings/settings_file.h"
#include "window/window_showing.h"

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
    controller::Start(instance, safeStart);
    if (safeStart || !FileExists(iniPath)) settings_window::ShowSettingsWindow();
    return RunMessageLoop();
}
