#include "gallery_session.h"

#include "find_window.h"
#include "wait_until.h"

namespace e2e {

bool GallerySession::start(const std::string& galleryExe, const std::string& commandLine) {
    if (!process_.start("\"" + galleryExe + "\" " + commandLine)) return false;
    WaitForInputIdle(process_.handle(), kDefaultTimeoutMs);
    window_ = waitForTopWindow(process_.threadId(), gallery::kWindowClass, kDefaultTimeoutMs);
    return window_ != nullptr && waitUntil([&] { return IsWindowVisible(window_) != FALSE; });
}

LRESULT GallerySession::send(UINT message, WPARAM wParam) const {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(window_, message, wParam, 0, SMTO_NORMAL, kDefaultTimeoutMs, &result)) return -1;
    return static_cast<LRESULT>(result);
}

bool GallerySession::settle() {
    // Posted messages are handled in order, so a ping handled means all posted before it
    // were; the second ping covers what those posted while being handled.
    for (int round = 0; round < 2; ++round) {
        const WPARAM ping = ++lastPing_;
        PostMessageA(window_, gallery::kPing, ping, 0);
        if (!waitUntil([&] { return counter(gallery::kLastPing) == static_cast<LRESULT>(ping); })) return false;
    }
    return true;
}

}  // namespace e2e
