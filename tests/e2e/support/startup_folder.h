// TOLVANI.lnk in the Startup folder of the prefix's user. Wine starts what that folder
// holds when a session begins, so no test may leave one behind.
#pragma once

#include <string>

namespace e2e {

// Found through the system's older folder call, not the one TOLVANI uses.
std::wstring StartupFolder();
std::wstring StartupShortcut();  // StartupFolder() + "\TOLVANI.lnk"

// Whatever a test makes under that name, gone when the guard is made and again when
// it is destroyed: a file (read-only too) or a folder.
class StartupShortcutGuard {
public:
    StartupShortcutGuard() { Remove(); }
    ~StartupShortcutGuard() { Remove(); }
    StartupShortcutGuard(const StartupShortcutGuard&) = delete;
    StartupShortcutGuard& operator=(const StartupShortcutGuard&) = delete;

    static void Remove();
};

}  // namespace e2e
