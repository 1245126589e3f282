// The clearing exit as the driver makes it (the cleared record, then the unhook)
// reaches the managed controls no paint reaches: on a hidden tab page, made by a
// second thread there, and in a minimised window. Each carried every managed bit,
// set by its own program; afterwards none does, shown or restored.
#include <gtest/gtest.h>

#include <memory>

#include "child_process.h"
#include "control_probe.h"
#include "engine_session.h"
#include "find_window.h"
#include "unseen_protocol.h"
#include "wait_until.h"

namespace {

using namespace unseen;

// The every-feature record with the ten fields of TOLVANI's clearing exit zero.
constexpr char kClearingRecord[] =
    "data all dwTVExStyle=0 dwLVExStyle=0 iLVAutoWidth=0 dwTBExStyle=0 dwTCExStyle=0 dwTCExStyle2=0 "
    "dwHDExStyle=0 dwPBExStyle=0 dwTRExStyle=0 boSingleClk=0 boExitFlag=1";

enum class Word { kStyle, kListViewExtended, kTabExtended };

struct UnseenControl {
    const char* what;
    bool minimisedWindow;  // false: on the paged window's hidden page
    int id;
    Word word;
    DWORD managed;  // every managed bit of that word, all of them set by the program
};

const UnseenControl kControls[] = {
    {"list view on the hidden page", false, kPageList, Word::kListViewExtended, 0x19FD},
    {"tree view on the hidden page", false, kPageTree, Word::kStyle, 0x1300},
    {"tool bar on the hidden page", false, kPageToolbar, Word::kStyle, TBSTYLE_FLAT},
    {"header on the hidden page", false, kPageHeader, Word::kStyle, HDS_HOTTRACK},
    {"button tabs on the hidden page", false, kPageButtonTabs, Word::kStyle, TCS_FLATBUTTONS},
    {"button tabs' extended style", false, kPageButtonTabs, Word::kTabExtended, TCS_EX_FLATSEPARATORS},
    {"second thread's list view", false, kThreadList, Word::kListViewExtended, 0x19FD},
    {"second thread's tree view", false, kThreadTree, Word::kStyle, 0x1300},
    {"list view in the minimised window", true, kMinimisedList, Word::kListViewExtended, 0x19FD},
    {"tree view in the minimised window", true, kMinimisedTree, Word::kStyle, 0x1300},
    {"header in the minimised window", true, kMinimisedHeader, Word::kStyle, HDS_HOTTRACK},
};

DWORD managedBits(HWND control, const UnseenControl& c) {
    switch (c.word) {
        case Word::kListViewExtended: return e2e::listViewExStyle(control) & c.managed;
        case Word::kTabExtended: return e2e::tabExStyle(control) & c.managed;
        default: return e2e::styleOf(control) & c.managed;
    }
}

class ClearingSweep : public testing::Test {
protected:
    static void SetUpTestSuite() {
        fixture_.reset(new e2e::ChildProcess);
        if (!EngineSession::get().hookedWithEveryFeature() ||
            !fixture_->start("\"" + EngineSession::paths().unseenControls + "\""))
            return;
        paged_ = e2e::waitForTopWindow(fixture_->threadId(), kPagedWindowClass, e2e::kDefaultTimeoutMs);
        minimised_ = e2e::waitForTopWindow(fixture_->threadId(), kMinimisedWindowClass, e2e::kDefaultTimeoutMs);
    }

    static void TearDownTestSuite() {
        fixture_.reset();
        paged_ = minimised_ = nullptr;
    }

    void SetUp() override {
        ASSERT_NE(paged_, nullptr) << "the paged window did not appear";
        ASSERT_NE(minimised_, nullptr) << "the minimised window did not appear";
    }

    static HWND control(const UnseenControl& c) {
        return GetDlgItem(c.minimisedWindow ? minimised_ : GetDlgItem(paged_, kHiddenPage), c.id);
    }

    static std::unique_ptr<e2e::ChildProcess> fixture_;
    static HWND paged_;
    static HWND minimised_;
};

std::unique_ptr<e2e::ChildProcess> ClearingSweep::fixture_;
HWND ClearingSweep::paged_ = nullptr;
HWND ClearingSweep::minimised_ = nullptr;

TEST_F(ClearingSweep, HiddenMinimisedAndOtherThreadsControlsLoseEveryManagedBit) {
    for (const UnseenControl& c : kControls) {
        SCOPED_TRACE(c.what);
        // The second thread may still be making its controls.
        ASSERT_TRUE(e2e::waitUntil([&] { return control(c) && managedBits(control(c), c) == c.managed; }))
            << "the program's own bits are not there to clear";
    }
    ASSERT_FALSE(IsWindowVisible(GetDlgItem(paged_, kHiddenPage)));
    ASSERT_TRUE(IsIconic(minimised_));

    EngineSession& s = EngineSession::get();
    ASSERT_EQ(s.command(kClearingRecord), "ok");
    ASSERT_EQ(s.command("unhook"), "ok");
    s.noteUnhooked();
    for (const UnseenControl& c : kControls) {
        EXPECT_EQ(managedBits(control(c), c), 0u) << c.what << std::hex << ": 0x" << managedBits(control(c), c);
    }

    // Shown and restored with the hooks gone, and painted: nothing brings them back.
    ShowWindow(GetDlgItem(paged_, kShownPage), SW_HIDE);
    ShowWindow(GetDlgItem(paged_, kHiddenPage), SW_SHOWNA);
    ShowWindow(minimised_, SW_SHOWNOACTIVATE);
    RedrawWindow(paged_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RedrawWindow(minimised_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    for (const UnseenControl& c : kControls) {
        EXPECT_EQ(managedBits(control(c), c), 0u) << c.what << " once shown";
    }
}

}  // namespace
