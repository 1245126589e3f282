// Real input (xdotool) to a gallery in either kind of message loop, and the wait that
// tells when the gallery has handled all of it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "gallery_session.h"

namespace e2e {

enum class Loop { kGet, kPeekThenGet };

// The session's gallery, or the one whose loop peeks before it gets.
GallerySession* galleryWith(Loop loop);
std::string loopName(const testing::TestParamInfo<Loop>& info);

// "X Y": a point in `window`'s client coordinates on the screen, as xdotool takes it.
std::string screenPoint(HWND window, POINT client);

// One run of xdotool: the pointer to `client` of `window`, then `gesture` (xdotool
// commands), then a click on the gallery's own client area, away from every control.
// True once the gallery has handled that last release: input is handled in order, and
// what the engine posted in answer to earlier input comes before it, so by then all of
// that has been handled too. One run, because separate runs of xdotool cannot be
// waited for and may overtake each other.
bool realGestureHandled(GallerySession& gallery, HWND window, POINT client, const std::string& gesture);

}  // namespace e2e
