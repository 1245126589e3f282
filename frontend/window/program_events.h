// What the settings window reports to the program that owns it: the user's commands
// and the system's events. The window acts on none of them itself; the program
// hands these to Create.
#pragma once

#include <windows.h>

#include <cstdint>

#include "window/control_ids.h"

namespace settings_window {

struct ProgramEvents {
    // A button, menu item or link was clicked, or the window was asked to close
    // (IDM_EXIT); false for an identifier that is no command.
    bool (*command)(ControlId id);
    // The tray icon's callback, with its lParam.
    void (*trayEvent)(uint32_t lParam);
    // WM_ENDSESSION: the system ends the session once this returns.
    void (*sessionEnd)(bool ending);
    // WM_DESTROY, before the loop is told to quit.
    void (*destroyed)();
    // The taskbar was (re)created, so the tray holds no icon of ours.
    void (*taskbarCreated)();
    // WM_COPYDATA from another program: its tag, size and bytes; the message's result.
    intptr_t (*channelRequest)(uintptr_t tag, size_t size, const void* data);
};

}  // namespace settings_window
