// The style merges as another process's controls show them once the hooks are in.
#include <gtest/gtest.h>

#include "control_probe.h"
#include "engine_session.h"
#include "wait_until.h"
#include "wine_platform.h"

namespace {

using namespace gallery;

struct StyleCase {
    const char* what;
    int control;
    DWORD mask;
    DWORD expected;  // style AND mask
};

class StyleMerges : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(EngineSession::get().hookedWithEveryFeature()); }

    static void expectStyles(const StyleCase* cases, size_t count) {
        EngineSession& s = EngineSession::get();
        for (size_t i = 0; i < count; ++i) {
            const StyleCase& c = cases[i];
            SCOPED_TRACE(c.what);
            HWND control = s.control(c.control);
            ASSERT_NE(control, nullptr);
            e2e::waitUntil([&] { return (e2e::styleOf(control) & c.mask) == c.expected; });
            EXPECT_EQ(e2e::styleOf(control) & c.mask, c.expected) << std::hex << "style 0x" << e2e::styleOf(control);
        }
    }
};

TEST_F(StyleMerges, ControlsThatExistedBeforeTheHooksAreCorrectedAtPaint) {
    EngineSession& s = EngineSession::get();
    HWND report = s.control(kReportList), plain = s.control(kPlainList), tabs = s.control(kButtonTabs);
    EXPECT_TRUE(e2e::waitUntil([&] { return e2e::listViewExStyle(report) == 0x19FD; }))
        << std::hex << "report view ex style 0x" << e2e::listViewExStyle(report);
    EXPECT_TRUE(e2e::waitUntil([&] { return e2e::listViewExStyle(plain) == 0x19FD; }))
        << std::hex << "list view ex style 0x" << e2e::listViewExStyle(plain);
    EXPECT_TRUE(e2e::waitUntil([&] { return e2e::tabExStyle(tabs) == TCS_EX_FLATSEPARATORS; }))
        << std::hex << "button tabs ex style 0x" << e2e::tabExStyle(tabs);

    const StyleCase cases[] = {
        {"tree view", kTree, 0x1300, 0x1300},
        {"tool bar", kToolbar, TBSTYLE_FLAT, TBSTYLE_FLAT},
        {"tabs with TCS_BUTTONS", kButtonTabs, TCS_FLATBUTTONS | TCS_HOTTRACK, TCS_FLATBUTTONS},
        {"header", kHeader, HDS_HOTTRACK, HDS_HOTTRACK},
        // The merges below act only at creation, so these keep what they were made with.
        {"tabs without TCS_BUTTONS", kTabs, 0x00CA, 0},
        {"progress bar", kProgress, PBS_SMOOTH, 0},
        {"track bar", kTrackBar, TBS_TOOLTIPS, 0},
    };
    expectStyles(cases, std::size(cases));
}

TEST_F(StyleMerges, ControlsCreatedWhileHookedCarryTheCreationBits) {
    EngineSession& s = EngineSession::get();
    ASSERT_EQ(s.gallery().send(kCreateLate), 1);
    const StyleCase cases[] = {
        {"progress bar", kLateProgress, PBS_SMOOTH, PBS_SMOOTH},
        {"track bar", kLateTrackBar, TBS_TOOLTIPS, TBS_TOOLTIPS},
        {"tabs without TCS_BUTTONS", kLateTabs, 0x00CA, TCS_VERTICAL | TCS_HOTTRACK | TCS_BOTTOM},
        // Its bits come from the paint-time merge, so while it is hidden it keeps
        // what it was made with (TVS_HASBUTTONS | TVS_HASLINES).
        {"hidden tree view", kLateTree, 0x1303, 0x0003},
    };
    expectStyles(cases, std::size(cases));
}

// Under Wine the CBT hook works on a copy of the creation parameters, so WM_CREATE
// brings the requested style, and the track bar makes its tool-tip window from that
// alone: the bit the hook also wrote into the style word (checked above) brings none
// there. On Windows the control sees the bit in its style word, or in the parameters
// as the hook left them.
TEST_F(StyleMerges, ATrackBarCreatedWhileHookedHasAToolTipWindow) {
    if (e2e::runningUnderWine()) GTEST_SKIP() << "Wine ignores CREATESTRUCT changes made by a CBT hook";
    EngineSession& s = EngineSession::get();
    ASSERT_EQ(s.gallery().send(kCreateLate), 1);
    HWND tips = reinterpret_cast<HWND>(SendMessageA(s.control(kLateTrackBar), TBM_GETTOOLTIPS, 0, 0));
    EXPECT_TRUE(tips != nullptr && IsWindow(tips)) << "the track bar made no tool-tip window";
}

}  // namespace

namespace {

LRESULT treeStateList(HWND tree) { return SendMessageA(tree, TVM_GETIMAGELIST, TVSIL_STATE, 0); }

// The gallery's tree has no check boxes of its own: the engine gives them, and a record
// without them takes their state image list away too, so none stay drawn.
TEST_F(StyleMerges, TreeCheckBoxesTheEngineGaveGoWithTheirStateImages) {
    EngineSession& s = EngineSession::get();
    HWND tree = s.control(kTree);
    const HTREEITEM root = e2e::treeRoot(tree);
    ASSERT_TRUE(e2e::waitUntil([&] { return (e2e::styleOf(tree) & TVS_CHECKBOXES) && treeStateList(tree) != 0; }))
        << "the tree got no check boxes";
    EXPECT_GE(SendMessageA(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(root), TVIS_STATEIMAGEMASK) >> 12, 1);

    ASSERT_EQ(s.command("data all dwTVExStyle=0"), "ok");
    EXPECT_TRUE(e2e::waitUntil([&] { return (e2e::styleOf(tree) & TVS_CHECKBOXES) == 0 && treeStateList(tree) == 0; }))
        << "the check boxes are still drawn";

    ASSERT_EQ(s.command("data all"), "ok");
    EXPECT_TRUE(e2e::waitUntil([&] { return treeStateList(tree) != 0; })) << "given again, they did not come back";
}

}  // namespace
