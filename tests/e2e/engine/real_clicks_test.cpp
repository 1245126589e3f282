// Single-click activation under the real mouse, in a loop that only gets and in one
// that peeks before it gets: what the program sees as activations (NM_DBLCLK) for each
// way of clicking an item of a list view and a tree view.
#include <gtest/gtest.h>

#include <string>

#include "control_probe.h"
#include "engine_session.h"
#include "real_input.h"

namespace {

using namespace gallery;
using e2e::Loop;

POINT listLabel(HWND list, int item) { return e2e::centerOf(e2e::listViewItemRect(list, item, LVIR_LABEL)); }

// The check box is the item's state icon, left of its label. Under full-row selection
// the margin left of it reports icon, label and state icon at once.
POINT listCheckBox(HWND list) {
    RECT bounds = e2e::listViewItemRect(list, 1, LVIR_BOUNDS);
    POINT p{bounds.left, (bounds.top + bounds.bottom) / 2};
    for (; p.x < bounds.right; ++p.x)
        if ((e2e::listViewHitTest(list, p).flags & LVHT_ONITEM) == LVHT_ONITEMSTATEICON) return p;
    return POINT{-1, -1};
}

// Rows as shown: Desktop, Documents, Letters, Invoices, Pictures, Network.
HTREEITEM treeRow(HWND tree, int row) {
    HTREEITEM item = e2e::treeRoot(tree);
    for (; row > 0 && item; --row)
        item = reinterpret_cast<HTREEITEM>(
            SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, reinterpret_cast<LPARAM>(item)));
    return item;
}

POINT treeLabel(HWND tree, int row) { return e2e::centerOf(e2e::treeItemTextRect(tree, treeRow(tree, row))); }

POINT treeCheckBox(HWND tree) {
    RECT text = e2e::treeItemTextRect(tree, treeRow(tree, 5));
    POINT p{0, (text.top + text.bottom) / 2};
    for (; p.x < text.left; ++p.x)
        if ((e2e::treeHitTest(tree, p).flags & TVHT_ONITEM) == TVHT_ONITEMSTATEICON) return p;
    return POINT{-1, -1};
}

// Where each gesture starts, and where a drag ends.
struct Target {
    const char* what;
    int control;
    Counter opened;
    POINT (*item)(HWND);  // a label whose item has nothing to expand
    POINT (*dragFrom)(HWND);
    POINT (*dragTo)(HWND);  // two rows below dragFrom, a leaf too
    POINT (*checkBox)(HWND);
};

const Target kTargets[] = {
    {"list view", kReportList, kReportListOpened, [](HWND w) { return listLabel(w, 1); },
     [](HWND w) { return listLabel(w, 0); }, [](HWND w) { return listLabel(w, 2); }, listCheckBox},
    {"tree view", kTree, kTreeOpened, [](HWND w) { return treeLabel(w, 5); }, [](HWND w) { return treeLabel(w, 2); },
     [](HWND w) { return treeLabel(w, 4); }, treeCheckBox},
};

enum class Place { kItem, kDragFrom, kCheckBox };

struct Gesture {
    const char* what;
    Place place;
    const char* buttons;  // xdotool commands once the pointer is there; %TO% is the drag's end
    LRESULT opens;
};

const Gesture kGestures[] = {
    {"one click", Place::kItem, "click 1", 1},
    {"double click", Place::kItem, "click --repeat 2 --delay 120 1", 1},
    {"Ctrl-click", Place::kItem, "keydown ctrl click 1 keyup ctrl", 0},
    {"Shift-click", Place::kItem, "keydown shift click 1 keyup shift", 0},
    {"drag two rows down", Place::kDragFrom, "mousedown 1 mousemove %TO% mouseup 1", 0},
    // Out of the drag rectangle starts a drag; coming back cancels it, and opens nothing.
    {"dragged out and back", Place::kItem,
     "mousedown 1 sleep 0.1 mousemove_relative 200 0 sleep 0.1 mousemove_relative 200 0 sleep 0.1 "
     "mousemove_relative -- -400 0 sleep 0.1 mouseup 1",
     0},
    {"check box click", Place::kCheckBox, "click 1", 0},
};

class RealClicks : public testing::TestWithParam<Loop> {
protected:
    void SetUp() override { ASSERT_TRUE(EngineSession::get().hookedWithEveryFeature()); }
};

TEST_P(RealClicks, OnlyAClickThatMeansOpenOpensAndItOpensOnce) {
    e2e::GallerySession* gallery = e2e::galleryWith(GetParam());
    ASSERT_NE(gallery, nullptr);
    for (const Target& t : kTargets) {
        HWND control = gallery->control(t.control);
        for (const Gesture& g : kGestures) {
            SCOPED_TRACE(std::string(t.what) + ", " + g.what);
            // The focus first: column auto-width moves the labels when the list gets it.
            gallery->send(kFocusControl, t.control);
            const POINT at = g.place == Place::kItem       ? t.item(control)
                             : g.place == Place::kDragFrom ? t.dragFrom(control)
                                                           : t.checkBox(control);
            ASSERT_GE(at.x, 0) << "no such point in the control";
            POINT screen = at;
            ClientToScreen(control, &screen);
            ASSERT_EQ(WindowFromPoint(screen), control) << "another window covers the point";
            std::string buttons = g.buttons;
            const size_t to = buttons.find("%TO%");
            if (to != std::string::npos) buttons.replace(to, 4, e2e::screenPoint(control, t.dragTo(control)));

            const LRESULT before = gallery->counter(t.opened);
            ASSERT_TRUE(e2e::realGestureHandled(*gallery, control, at, buttons))
                << "the gallery did not get past the gesture";
            ASSERT_TRUE(gallery->settle());
            EXPECT_EQ(gallery->counter(t.opened) - before, g.opens);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLoops, RealClicks, testing::Values(Loop::kGet, Loop::kPeekThenGet), e2e::loopName);

}  // namespace
