// Single-click activation: a press and release on an item's label or icon is followed
// by a double click; real input in both kinds of loop is in real_clicks_test.cpp.
#include <gtest/gtest.h>

#include "control_probe.h"
#include "engine_session.h"
#include "wait_until.h"

namespace {

using namespace gallery;

POINT reportItemLabel(HWND list) { return e2e::centerOf(e2e::listViewItemRect(list, 1, LVIR_LABEL)); }

// The check box is the item's state icon, left of its label. Under full-row selection
// the margin left of it reports icon, label and state icon at once.
POINT reportItemCheckBox(HWND list) {
    RECT bounds = e2e::listViewItemRect(list, 2, LVIR_BOUNDS);
    POINT p{bounds.left, (bounds.top + bounds.bottom) / 2};
    for (; p.x < bounds.right; ++p.x)
        if ((e2e::listViewHitTest(list, p).flags & LVHT_ONITEM) == LVHT_ONITEMSTATEICON) return p;
    return POINT{-1, -1};
}

POINT reportBelowItems(HWND list) {
    RECT client;
    GetClientRect(list, &client);
    return POINT{client.right / 2, client.bottom - 4};
}

POINT plainItemLabel(HWND list) { return e2e::centerOf(e2e::listViewItemRect(list, 2, LVIR_LABEL)); }

// "Network", the last root item: it has no children, so a double click moves nothing.
HTREEITEM lastRoot(HWND tree) {
    return reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(e2e::treeRoot(tree))));
}

POINT treeLabel(HWND tree) { return e2e::centerOf(e2e::treeItemTextRect(tree, lastRoot(tree))); }

POINT treeRightOfLabel(HWND tree) {
    RECT text = e2e::treeItemTextRect(tree, lastRoot(tree));
    return POINT{text.right + 40, (text.top + text.bottom) / 2};
}

POINT treeBelowItems(HWND tree) {
    RECT client;
    GetClientRect(tree, &client);
    return POINT{client.right / 2, client.bottom - 4};
}

// What the control itself says of the point, so that a miss is told apart from a
// point that was on an item's icon or label after all.
bool offEveryItem(HWND control, bool tree, POINT p) {
    if (tree) return (e2e::treeHitTest(control, p).flags & (TVHT_ONITEMICON | TVHT_ONITEMLABEL)) == 0;
    return (e2e::listViewHitTest(control, p).flags & (LVHT_ONITEMICON | LVHT_ONITEMLABEL)) == 0;
}

struct ClickCase {
    const char* what;
    int control;
    Counter doubleClicks;
    POINT (*where)(HWND);
    bool onItem;
};

const ClickCase kClicks[] = {
    {"report view item label", kReportList, kReportListDblClk, reportItemLabel, true},
    {"report view item check box", kReportList, kReportListDblClk, reportItemCheckBox, false},
    {"report view empty space", kReportList, kReportListDblClk, reportBelowItems, false},
    {"list view item label", kPlainList, kPlainListDblClk, plainItemLabel, true},
    {"tree view item label", kTree, kTreeDblClk, treeLabel, true},
    {"tree view right of a label", kTree, kTreeDblClk, treeRightOfLabel, false},
    {"tree view empty space", kTree, kTreeDblClk, treeBelowItems, false},
};

class SingleClick : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(EngineSession::get().hookedWithEveryFeature()); }

    // The engine acts on the press and the release as they are taken from the queue, so
    // clicks are posted to the control: the same messages a real click queues, at an
    // exact point, with no dependence on where the window lies on the screen or which
    // window is active.
    static void postClick(HWND control, POINT p) {
        PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        PostMessageA(control, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
};

TEST_F(SingleClick, AReleaseOverAnItemIsFollowedByADoubleClickAndNowhereElse) {
    EngineSession& s = EngineSession::get();
    for (const ClickCase& c : kClicks) {
        SCOPED_TRACE(c.what);
        HWND control = s.control(c.control);
        POINT p = c.where(control);
        ASSERT_GE(p.x, 0) << "no such point in the control";
        if (!c.onItem) {
            ASSERT_TRUE(offEveryItem(control, c.control == kTree, p)) << "the point is on an item";
        }
        const LRESULT before = s.gallery().counter(c.doubleClicks);
        postClick(control, p);
        if (c.onItem) {
            EXPECT_TRUE(e2e::waitUntil([&] { return s.gallery().counter(c.doubleClicks) > before; }));
        }
        ASSERT_TRUE(s.gallery().settle());
        EXPECT_EQ(s.gallery().counter(c.doubleClicks), before + (c.onItem ? 1 : 0));
        if (c.onItem) {
            EXPECT_EQ(s.gallery().counter(kLastDblClkPoint), MAKELPARAM(p.x, p.y)) << "moved the point";
        }
    }
}

}  // namespace
