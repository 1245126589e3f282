#include "xdotool.h"

#include "child_process.h"
#include "wait_until.h"

namespace e2e {

bool xdotool(const std::string& arguments) {
    ChildProcess tool;
    return tool.start("/usr/bin/xdotool " + arguments);
}

bool realMoveTo(HWND window, POINT client) {
    POINT screen = client;
    ClientToScreen(window, &screen);
    if (!xdotool("mousemove " + std::to_string(screen.x) + " " + std::to_string(screen.y))) return false;
    return waitUntil([&] {
        POINT now;
        return GetCursorPos(&now) && now.x == screen.x && now.y == screen.y;
    });
}

bool realClick(HWND window, POINT client) { return realMoveTo(window, client) && xdotool("click 1"); }

}  // namespace e2e
