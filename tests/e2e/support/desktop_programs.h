// A desktop full of Wine's own programs, each with its window up and answering, for
// as long as this object lives; and the probe that asks every visible window whether
// it still answers.
#pragma once

#include <windows.h>

#include <set>
#include <string>
#include <vector>

// A dozen and more of Wine's own programs with windows: file managers, editors,
// dialogs, a help viewer, games; tree views, list views, tabs and menus among them.
extern const std::vector<std::wstring> kWineDesktopPrograms;

class DesktopPrograms {
public:
    // Starts each program and returns once a new visible top-level window of each has
    // answered, or `timeoutMs` has passed; windows() tells how many came.
    DesktopPrograms(const std::vector<std::wstring>& programs, DWORD timeoutMs);
    // Closes every window that came and ends the processes that remain.
    ~DesktopPrograms();
    DesktopPrograms(const DesktopPrograms&) = delete;
    DesktopPrograms& operator=(const DesktopPrograms&) = delete;

    const std::vector<HWND>& windows() const { return windows_; }
    // The programs whose window has gone or whose process has ended.
    std::vector<std::string> gone() const;
    // The programs' windows that do not answer within `timeoutMs`.
    std::vector<std::string> notAnswering(DWORD timeoutMs) const;

private:
    std::set<HWND> before_;
    std::vector<HWND> windows_;
    std::vector<DWORD> processes_;
    std::vector<std::string> names_;  // as each window was when it came
};

// Each visible top-level window on the desktop asked with WM_NULL, `timeoutMs` at
// most; the ones that did not answer, as "class 'title' (pid n)".
std::vector<std::string> WindowsNotAnswering(DWORD timeoutMs);
