// Once the hooks are removed, settings stored afterwards change nothing at all.
#include <gtest/gtest.h>

#include "control_probe.h"
#include "engine_session.h"
#include "wait_until.h"

namespace {

using namespace gallery;

const int kSetWidths[] = {220, 12, 30};

class AfterUnhook : public testing::Test {
protected:
    static void SetUpTestSuite() {
        EngineSession& s = EngineSession::get();
        if (!s.hookedWithEveryFeature()) return;
        // Both controls the paint test looks at carry the rules' bits before the hooks
        // go, or a paint still on its way would be taken for one after.
        HWND report = s.control(kReportList), tabs = s.control(kButtonTabs);
        e2e::waitUntil([&] { return e2e::listViewExStyle(report) == 0x19FD; });
        e2e::waitUntil([&] { return e2e::tabExStyle(tabs) == TCS_EX_FLATSEPARATORS; });
        if (s.command("unhook") != "ok") return;
        s.noteUnhooked();
        // Every rule would now change something visible, were it still running.
        unhooked = s.command("data all dwLVExStyle=0x1 dwTCExStyle2=0") == "ok";
    }

    void SetUp() override { ASSERT_TRUE(unhooked); }

    static bool unhooked;
};

bool AfterUnhook::unhooked = false;

TEST_F(AfterUnhook, PaintsNoLongerChangeStyles) {
    EngineSession& s = EngineSession::get();
    HWND report = s.control(kReportList), tabs = s.control(kButtonTabs);
    InvalidateRect(report, nullptr, TRUE);
    InvalidateRect(tabs, nullptr, TRUE);
    ASSERT_TRUE(s.gallery().settle());
    EXPECT_EQ(e2e::listViewExStyle(report), 0x19FDu);
    EXPECT_EQ(e2e::tabExStyle(tabs), static_cast<DWORD>(TCS_EX_FLATSEPARATORS));
}

TEST_F(AfterUnhook, NewControlsKeepTheirRequestedStyles) {
    EngineSession& s = EngineSession::get();
    ASSERT_EQ(s.gallery().send(kCreateLate), 1);
    const struct {
        const char* what;
        int control;
        DWORD mask;
    } cases[] = {{"progress bar", kLateProgress, PBS_SMOOTH},
                 {"track bar", kLateTrackBar, TBS_TOOLTIPS},
                 {"tabs without TCS_BUTTONS", kLateTabs, 0x00CA},
                 {"hidden tree view", kLateTree, 0x1300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(e2e::styleOf(s.control(c.control)) & c.mask, 0u);
    }
}

TEST_F(AfterUnhook, ClicksMovesAndFocusDoNothingMore) {
    EngineSession& s = EngineSession::get();
    HWND report = s.control(kReportList);
    s.gallery().send(kFocusControl, kTree);
    for (int c = 0; c < 3; ++c) SendMessageA(report, LVM_SETCOLUMNWIDTH, c, kSetWidths[c]);
    const LRESULT clicks = s.gallery().counter(kReportListDblClk);
    const LRESULT menus = s.gallery().counter(kEnterMenuLoop);

    POINT p = e2e::centerOf(e2e::listViewItemRect(report, 1, LVIR_LABEL));
    PostMessageA(report, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    PostMessageA(report, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    PostMessageA(s.gallery().window(), WM_NCMOUSEMOVE, HTMENU, MAKELPARAM(60, 50));
    s.gallery().send(kFocusControl, kReportList);
    ASSERT_TRUE(s.gallery().settle());

    EXPECT_EQ(s.gallery().counter(kReportListDblClk), clicks);
    EXPECT_EQ(s.gallery().counter(kEnterMenuLoop), menus);
    EXPECT_EQ(e2e::columnWidths(report), std::vector<int>(std::begin(kSetWidths), std::end(kSetWidths)));
}

}  // namespace
