// Real input through the X server that Wine draws on, for behaviour that depends
// on the platform's own mouse handling rather than on posted messages.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

// Starts xdotool (a program of the host, which Wine starts directly) with
// `arguments`. Wine gives no handle to a host program, so this cannot wait for it:
// callers wait for the effect.
bool xdotool(const std::string& arguments);

// Moves the real pointer to a point in `window`'s client coordinates; true once the
// platform reports the pointer there.
bool realMoveTo(HWND window, POINT client);
// Moves there, then presses and releases the left button.
bool realClick(HWND window, POINT client);

}  // namespace e2e
