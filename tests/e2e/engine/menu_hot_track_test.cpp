// Menu hot-tracking: the mouse over a menu bar opens that menu bar.
#include <gtest/gtest.h>

#include "engine_session.h"
#include "real_input.h"
#include "wait_until.h"
#include "xdotool.h"

namespace {

using namespace gallery;

class MenuHotTrack : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(EngineSession::get().hookedWithEveryFeature()); }

    static bool menuLoopEntered(LRESULT before) {
        EngineSession& s = EngineSession::get();
        return e2e::waitUntil([&] { return s.gallery().counter(kEnterMenuLoop) > before; });
    }

    static void leaveMenuLoop() {
        EngineSession& s = EngineSession::get();
        const LRESULT left = s.gallery().counter(kExitMenuLoop);
        s.gallery().send(kEndMenu);
        EXPECT_TRUE(e2e::waitUntil([&] { return s.gallery().counter(kExitMenuLoop) > left; }));
    }
};

TEST_F(MenuHotTrack, AMoveOverTheMenuBarOpensItAndOtherFramePartsDoNot) {
    EngineSession& s = EngineSession::get();
    HWND window = s.gallery().window();
    const struct {
        const char* what;
        WPARAM hit;
        bool opens;
    } moves[] = {{"menu bar", HTMENU, true}, {"caption", HTCAPTION, false}, {"border", HTBORDER, false}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.what);
        const LRESULT entered = s.gallery().counter(kEnterMenuLoop), inits = s.gallery().counter(kInitMenu);
        PostMessageA(window, WM_NCMOUSEMOVE, m.hit, MAKELPARAM(60, 50));
        if (m.opens) {
            ASSERT_TRUE(menuLoopEntered(entered));
            EXPECT_GT(s.gallery().counter(kInitMenu), inits);
            leaveMenuLoop();
        } else {
            ASSERT_TRUE(s.gallery().settle());
            EXPECT_EQ(s.gallery().counter(kEnterMenuLoop), entered);
        }
    }
}

// One pass over the menu bar enters menu mode once, in a loop that peeks before it
// gets as well: a peeked move that posted would be peeked again after every menu loop.
class RealPointerOverTheMenuBar : public testing::TestWithParam<e2e::Loop> {
protected:
    void SetUp() override { ASSERT_TRUE(EngineSession::get().hookedWithEveryFeature()); }
};

TEST_P(RealPointerOverTheMenuBar, OpensItOnce) {
    e2e::GallerySession* gallery = e2e::galleryWith(GetParam());
    ASSERT_NE(gallery, nullptr);
    HWND window = gallery->window();
    ASSERT_TRUE(e2e::realMoveTo(window, POINT{200, 300}));
    const LRESULT entered = gallery->counter(kEnterMenuLoop);
    // The menu bar is the row just above the client area; x is over "File".
    ASSERT_TRUE(e2e::realMoveTo(window, POINT{12, -GetSystemMetrics(SM_CYMENU) / 2}));
    ASSERT_TRUE(e2e::waitUntil([&] { return gallery->counter(kEnterMenuLoop) > entered; }));
    // Off the menu bar again first, or the next move over it would reopen the menu.
    EXPECT_TRUE(e2e::realMoveTo(window, POINT{200, 300}));
    const LRESULT left = gallery->counter(kExitMenuLoop);
    gallery->send(kEndMenu);
    EXPECT_TRUE(e2e::waitUntil([&] { return gallery->counter(kExitMenuLoop) > left; }));
    ASSERT_TRUE(e2e::realGestureHandled(*gallery, window, POINT{200, 300}, ""));
    ASSERT_TRUE(gallery->settle());
    EXPECT_EQ(gallery->counter(kEnterMenuLoop), entered + 1);
}

INSTANTIATE_TEST_SUITE_P(BothLoops, RealPointerOverTheMenuBar,
                         testing::Values(e2e::Loop::kGet, e2e::Loop::kPeekThenGet), e2e::loopName);

}  // namespace
