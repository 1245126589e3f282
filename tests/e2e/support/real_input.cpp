#include "real_input.h"

#include "engine_session.h"
#include "wait_until.h"
#include "xdotool.h"

namespace e2e {

GallerySession* galleryWith(Loop loop) {
    EngineSession& session = EngineSession::get();
    return loop == Loop::kGet ? &session.gallery() : session.peekingGallery();
}

std::string loopName(const testing::TestParamInfo<Loop>& info) {
    return info.param == Loop::kGet ? "GetLoop" : "PeekThenGetLoop";
}

std::string screenPoint(HWND window, POINT client) {
    ClientToScreen(window, &client);
    return std::to_string(client.x) + " " + std::to_string(client.y);
}

bool realGestureHandled(GallerySession& gallery, HWND window, POINT client, const std::string& gesture) {
    // Right of the track bar, below the tree view: no control there.
    const POINT background{720, 300};
    HWND main = gallery.window();
    POINT screen = background;
    ClientToScreen(main, &screen);
    if (WindowFromPoint(screen) != main) return false;
    const LRESULT before = gallery.counter(gallery::kMainReleases);
    return xdotool("mousemove " + screenPoint(window, client) + " " + gesture + " mousemove " +
                   screenPoint(main, background) + " click 1") &&
           waitUntil([&] { return gallery.counter(gallery::kMainReleases) > before; });
}

}  // namespace e2e
