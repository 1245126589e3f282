// Wine's X11 setting that leaves a program's windows to Wine rather than to a window
// manager, for as long as this object lives: with no window manager on the virtual
// display, Wine otherwise waits two seconds for one at every hide. Read when the
// program starts.
#pragma once

#include <string>
#include <vector>

class UnmanagedWindows {
public:
    explicit UnmanagedWindows(std::vector<std::wstring> programs);
    ~UnmanagedWindows();
    UnmanagedWindows(const UnmanagedWindows&) = delete;
    UnmanagedWindows& operator=(const UnmanagedWindows&) = delete;

private:
    std::vector<std::wstring> created_;  // keys this object made, removed again
};
