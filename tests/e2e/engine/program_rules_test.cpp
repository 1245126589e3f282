// The program rules end to end: two copies of the gallery under names of their own run
// beside the session's gallery, which no rule names and which so gets every feature;
// the rules give each copy a different set, read back from its controls' bits, a
// posted click and a real one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "control_probe.h"
#include "engine_session.h"
#include "real_input.h"
#include "test_folder.h"
#include "wait_until.h"

namespace {

using namespace gallery;

constexpr char kNameA[] = "rules_gallery_a.exe";
constexpr char kNameB[] = "rules_gallery_b.exe";
// The copy named A gets its list views and the single click, B its trees and tabs.
constexpr char kRules[] = "rules_gallery_a.exe>LV,CLICK|RULES_GALLERY_B.EXE>tv,tc";
constexpr DWORD kTreeBits = 0x1300;  // what "all" gives a tree view

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

class ProgramRules : public testing::Test {
protected:
    // The rules are stored before the copies start, as TOLVANI stores them before the hooks.
    static void SetUpTestSuite() {
        folder_.reset(new TestFolder(L"zarvo-rules"));
        EngineSession& s = EngineSession::get();
        if (!s.hookedWithEveryFeature() || s.command(std::string("rules ") + kRules) != "ok") return;
        const char* names[] = {kNameA, kNameB};
        for (int i = 0; i < 2; ++i) {
            const std::string path = Narrow(folder_->path()) + "\\" + names[i];
            if (!CopyFileA(EngineSession::paths().gallery.c_str(), path.c_str(), FALSE)) return;
            copies_[i].reset(new e2e::GallerySession);
            if (!copies_[i]->start(path)) return;
            startReport_[i] = e2e::listViewExStyle(copies_[i]->control(kReportList));
        }
        ready_ = true;
    }

    // The other suites find no rules, no list and the record theirs.
    static void TearDownTestSuite() {
        EngineSession& s = EngineSession::get();
        s.command("rules");
        s.command("exclude");
        s.command("data all");
        for (auto& copy : copies_) copy.reset();
        folder_.reset();
    }

    void SetUp() override {
        ASSERT_TRUE(ready_) << "the copies or the hooks did not start";
        ASSERT_EQ(EngineSession::get().command(std::string("rules ") + kRules), "ok");
        ASSERT_EQ(EngineSession::get().command("exclude"), "ok");
    }

    static e2e::GallerySession& a() { return *copies_[0]; }
    static e2e::GallerySession& b() { return *copies_[1]; }
    static HWND session(int id) { return EngineSession::get().control(id); }

    static void paintAll(e2e::GallerySession& gallery) {
        RedrawWindow(gallery.window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
        gallery.settle();
    }

    // A record with this list-view style, taken by the session's gallery, then a paint of each copy.
    static void apply(DWORD exStyle) {
        ASSERT_EQ(EngineSession::get().command("data all dwLVExStyle=" + std::to_string(exStyle)), "ok");
        ASSERT_TRUE(e2e::waitUntil([&] { return e2e::listViewExStyle(session(kReportList)) == exStyle; }));
        paintAll(a());
        paintAll(b());
    }

    // NM_DBLCLK activations of the report list's second item after one posted click.
    static int opensAfterAClick(e2e::GallerySession& gallery) {
        gallery.send(kResetCounters);
        HWND report = gallery.control(kReportList);
        const POINT p = e2e::centerOf(e2e::listViewItemRect(report, 1, LVIR_LABEL));
        PostMessageA(report, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        PostMessageA(report, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
        gallery.settle();
        return gallery.counter(kReportListDblClk);
    }

    // The same click with the real mouse, the copy raised above the other windows first:
    // the copies lie where the system put them, over one another.
    static int opensAfterARealClick(e2e::GallerySession& gallery) {
        SetWindowPos(gallery.window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        gallery.settle();
        gallery.send(kResetCounters);
        HWND report = gallery.control(kReportList);
        const POINT p = e2e::centerOf(e2e::listViewItemRect(report, 1, LVIR_LABEL));
        const bool handled = e2e::realGestureHandled(gallery, report, p, "click 1");
        SetWindowPos(gallery.window(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return handled ? static_cast<int>(gallery.counter(kReportListDblClk)) : -1;
    }

    static std::unique_ptr<TestFolder> folder_;
    static std::unique_ptr<e2e::GallerySession> copies_[2];
    static DWORD startReport_[2];
    static bool ready_;
};

std::unique_ptr<TestFolder> ProgramRules::folder_;
std::unique_ptr<e2e::GallerySession> ProgramRules::copies_[2];
DWORD ProgramRules::startReport_[2] = {};
bool ProgramRules::ready_ = false;

TEST_F(ProgramRules, EachProgramGetsTheSetItsRuleGives) {
    apply(0x21);
    EXPECT_EQ(e2e::listViewExStyle(a().control(kReportList)), 0x21u);
    EXPECT_EQ(e2e::styleOf(a().control(kTree)) & kTreeBits, 0u);
    EXPECT_EQ(e2e::tabExStyle(a().control(kButtonTabs)) & TCS_EX_FLATSEPARATORS, 0u);
    EXPECT_EQ(opensAfterAClick(a()), 1);

    EXPECT_EQ(e2e::listViewExStyle(b().control(kReportList)), startReport_[1]);
    EXPECT_EQ(e2e::styleOf(b().control(kTree)) & kTreeBits, kTreeBits);
    EXPECT_EQ(e2e::tabExStyle(b().control(kButtonTabs)) & TCS_EX_FLATSEPARATORS,
              static_cast<DWORD>(TCS_EX_FLATSEPARATORS));
    EXPECT_EQ(opensAfterAClick(b()), 0);
    EXPECT_EQ(opensAfterARealClick(a()), 1) << "-1: the click did not reach the copy";
    EXPECT_EQ(opensAfterARealClick(b()), 0) << "-1: the click did not reach the copy";

    // No rule names the session's gallery: every feature.
    EXPECT_TRUE(e2e::waitUntil([] { return (e2e::styleOf(session(kTree)) & kTreeBits) == kTreeBits; }));
    EXPECT_TRUE(e2e::waitUntil(
        [] { return e2e::tabExStyle(session(kButtonTabs)) == static_cast<DWORD>(TCS_EX_FLATSEPARATORS); }));
}

// A takes tabs in place of its list views while it runs: the list view's bits go at
// once, with no paint; the tabs' come at the next paint, not before.
TEST_F(ProgramRules, ARuleChangedWhileRunningTakesAFeatureAwayAtOnceAndGivesOneBackAtThePaint) {
    apply(0x21);
    ASSERT_EQ(e2e::listViewExStyle(a().control(kReportList)), 0x21u);
    ASSERT_EQ(e2e::tabExStyle(a().control(kButtonTabs)) & TCS_EX_FLATSEPARATORS, 0u);
    ASSERT_EQ(EngineSession::get().command("rules rules_gallery_a.exe>TC,CLICK|rules_gallery_b.exe>TV,TC"), "ok");
    EXPECT_EQ(e2e::listViewExStyle(a().control(kReportList)), 0u) << "not taken away by the time the call returned";
    EXPECT_EQ(e2e::tabExStyle(a().control(kButtonTabs)) & TCS_EX_FLATSEPARATORS, 0u) << "given back before a paint";
    paintAll(a());
    HWND tabs = a().control(kButtonTabs);
    EXPECT_TRUE(e2e::waitUntil([&] { return (e2e::tabExStyle(tabs) & TCS_EX_FLATSEPARATORS) != 0; }))
        << "not given back at the paint";
    EXPECT_EQ(e2e::listViewExStyle(a().control(kReportList)), 0u) << "a paint gave back what the rule took";
    EXPECT_EQ(e2e::styleOf(b().control(kTree)) & kTreeBits, kTreeBits) << "B's set did not change";
}

TEST_F(ProgramRules, TheExcludedListWinsOverAnyRule) {
    ASSERT_EQ(EngineSession::get().command("exclude rules_gallery_b.exe"), "ok");
    ASSERT_EQ(EngineSession::get().command("rules rules_gallery_b.exe>TV,LV,TB,TC,HD,PB,TR,CLICK,MENU,WIDTH"), "ok");
    const DWORD before = e2e::listViewExStyle(b().control(kReportList));
    apply(0x31);
    EXPECT_EQ(e2e::listViewExStyle(b().control(kReportList)), before);
    EXPECT_EQ(opensAfterAClick(b()), 0);
}

}  // namespace
