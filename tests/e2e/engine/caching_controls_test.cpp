// The style rules as controls that keep their own copy of their style see them: the
// copy is taken from the creation record at WM_CREATE and follows WM_STYLECHANGED
// only, so a bit written into the style word before the control has its state never
// reaches it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "caching_protocol.h"
#include "child_process.h"
#include "control_probe.h"
#include "engine_session.h"
#include "find_window.h"
#include "wait_until.h"
#include "wine_platform.h"

namespace {

using namespace caching;

LRESULT ask(HWND window, UINT message) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(window, message, 0, 0, SMTO_NORMAL, e2e::kDefaultTimeoutMs, &result)) return -1;
    return static_cast<LRESULT>(result);
}

DWORD copyOf(HWND control) { return static_cast<DWORD>(ask(control, kStyleCopy)); }

class CachingControls : public testing::Test {
protected:
    // One fixture process for the suite, ended with it; each test has it make its
    // controls anew, after the hooks are in.
    static void SetUpTestSuite() {
        fixture_.reset(new e2e::ChildProcess);
        if (!fixture_->start("\"" + EngineSession::paths().cachingControls + "\"")) return;
        window_ = e2e::waitForTopWindow(fixture_->threadId(), kWindowClass, e2e::kDefaultTimeoutMs);
    }

    static void TearDownTestSuite() {
        fixture_.reset();
        window_ = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(EngineSession::get().hookedWithEveryFeature());
        ASSERT_NE(window_, nullptr) << "the fixture's window did not appear";
        ASSERT_EQ(ask(window_, kCreateControls), 1);
    }

    static HWND control(int id) { return GetDlgItem(window_, id); }

    static std::unique_ptr<e2e::ChildProcess> fixture_;
    static HWND window_;
};

std::unique_ptr<e2e::ChildProcess> CachingControls::fixture_;
HWND CachingControls::window_ = nullptr;

TEST_F(CachingControls, KindsWithAPaintTimeRuleGetTheBitsInTheirOwnCopy) {
    struct CopyCase {
        const char* what;
        int control;
        DWORD mask;
        DWORD wanted;  // what the every-feature record asks for under `mask`
    };
    const CopyCase cases[] = {
        {"tree view", kTree, TVS_CHECKBOXES | TVS_TRACKSELECT | TVS_FULLROWSELECT,
         TVS_CHECKBOXES | TVS_TRACKSELECT | TVS_FULLROWSELECT},
        {"tool bar", kToolbar, TBSTYLE_FLAT, TBSTYLE_FLAT},
        {"header", kHeader, HDS_HOTTRACK, HDS_HOTTRACK},
        {"tabs with TCS_BUTTONS", kButtonTabs, TCS_FLATBUTTONS | TCS_HOTTRACK, TCS_FLATBUTTONS},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.what);
        HWND window = control(c.control);
        ASSERT_NE(window, nullptr);
        e2e::waitUntil([&] { return (copyOf(window) & c.mask) == c.wanted; });
        EXPECT_EQ(copyOf(window) & c.mask, c.wanted) << std::hex << "own copy 0x" << copyOf(window);
        EXPECT_EQ(e2e::styleOf(window) & c.mask, c.wanted) << std::hex << "style word 0x" << e2e::styleOf(window);
    }
}

// The placement bits of tabs without TCS_BUTTONS come only from the creation rule,
// which writes them into the style word before the control has its state, and no
// paint-time rule repeats them. What the copy gets is the creation record handed to
// WM_CREATE: Windows hands over the record as the CBT hook left it, placement
// included; Wine hands over the requested one, so under Wine the copy keeps none.
TEST_F(CachingControls, TabsWithoutButtonsGetThePlacementInTheStyleWordAtCreation) {
    const DWORD placement = TCS_VERTICAL | TCS_HOTTRACK | TCS_BOTTOM;
    HWND tabs = control(kPlainTabs);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(e2e::styleOf(tabs) & placement, placement) << std::hex << "style word 0x" << e2e::styleOf(tabs);
    ASSERT_TRUE(e2e::waitUntil([&] { return ask(tabs, kPaintCount) > 0; })) << "the tab control never painted";
    const DWORD copied = e2e::runningUnderWine() ? 0 : placement;
    EXPECT_EQ(copyOf(tabs) & placement, copied) << std::hex << "own copy 0x" << copyOf(tabs);
}

}  // namespace
