// TOLVANI.exe started from a folder of its own, its settings window shown, and its
// controls reached from outside, through nothing that one build has and another
// lacks: the window's class, the control IDs and window messages.
#pragma once

#include <windows.h>

#include <string>

#include "child_process.h"
#include "window/control_ids.h"

class SettingsWindow {
public:
    // Asks the program to close, and ends it if it has not within a while.
    ~SettingsWindow();

    // Starts `exe` (a Windows path) and shows its settings window; false when the
    // window does not come up.
    bool start(const std::string& exe);
    // The shallowest window of that ID: the tab strip's inner arrows reuse low IDs.
    HWND control(ControlId id) const;
    // BM_SETCHECK sent, back once the UI thread has handled it.
    bool setCheck(ControlId box, bool ticked) const;
    // BM_GETCHECK sent: answered even by a thread that waits in a send of its own.
    bool checked(HWND box) const;

private:
    e2e::ChildProcess process_;
    HWND window_ = nullptr;
};
