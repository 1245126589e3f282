// A desktop full of Wine's own programs, each with its window up and answering, for
// as long as this object lives; and the probe that asks every visible window whether
// it still answers.
#pragma once

#include <windows.h>

#include <set>
#include <string>
#include <vector>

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
    // The programs whose window has gone or whose process has ended, by window text.
    std::vector<std::string> gone() const;

private:
    std::set<HWND> before_;
    std::vector<HWND> windows_;
    std::vector<DWORD> processes_;
};

// Each visible top-level window on the desktop asked with WM_NULL, `timeoutMs` at
// most; the ones that did not answer, as "class 'title' (pid n)".
std::vector<std::string> WindowsNotAnswering(DWORD timeoutMs);
