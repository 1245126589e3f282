// Programs on the list of excluded programs: the gallery copied under another name
// runs beside the session's gallery, and only the copy is named on the list.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "control_probe.h"
#include "engine_session.h"
#include "test_folder.h"
#include "wait_until.h"

namespace {

using namespace gallery;

constexpr char kExcludedName[] = "excluded_gallery.exe";

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

std::string Slashed(std::string path) {
    for (char& c : path) c = c == '\\' ? '/' : c;
    return path;
}

class ExcludedPrograms : public testing::Test {
protected:
    // The list is stored before the copy starts and before the hooks go in, as TOLVANI
    // stores it before ZARVOSetHook.
    static void SetUpTestSuite() {
        folder_.reset(new TestFolder(L"zarvo-left-out"));
        path_ = Narrow(folder_->path()) + "\\" + kExcludedName;
        EngineSession& s = EngineSession::get();
        if (!CopyFileA(EngineSession::paths().gallery.c_str(), path_.c_str(), FALSE)) return;
        if (s.command("exclude notepad.exe|EXCLUDED_Gallery.EXE") != "ok") return;
        excluded_.reset(new e2e::GallerySession);
        if (!excluded_->start(path_)) return;
        startReport_ = e2e::listViewExStyle(excluded_->control(kReportList));
        startTabs_ = e2e::tabExStyle(excluded_->control(kButtonTabs));
        ready_ = s.hookedWithEveryFeature();
    }

    // The other suites find the list empty and the record theirs.
    static void TearDownTestSuite() {
        EngineSession& s = EngineSession::get();
        s.command("exclude");
        s.command("data all");
        excluded_.reset();
        folder_.reset();
    }

    void SetUp() override { ASSERT_TRUE(ready_) << "the left-out gallery or the hooks did not start"; }

    static HWND other(int id) { return EngineSession::get().control(id); }
    static HWND excluded(int id) { return excluded_->control(id); }

    // What a paint of the copy's report list leaves there, once it has painted.
    static DWORD reportAfterPaint() {
        InvalidateRect(excluded(kReportList), nullptr, TRUE);
        excluded_->settle();
        return e2e::listViewExStyle(excluded(kReportList));
    }

    // Stores the list and then a record with this list-view extended style, as Apply does.
    static void apply(const std::string& list, DWORD exStyle) {
        EngineSession& s = EngineSession::get();
        ASSERT_EQ(s.command("exclude " + list), "ok");
        ASSERT_EQ(s.command("data all dwLVExStyle=" + std::to_string(exStyle)), "ok");
        ASSERT_TRUE(e2e::waitUntil([&] { return e2e::listViewExStyle(other(kReportList)) == exStyle; }))
            << "the other gallery did not take the record";
    }

    static std::unique_ptr<TestFolder> folder_;
    static std::unique_ptr<e2e::GallerySession> excluded_;
    static std::string path_;
    static DWORD startReport_, startTabs_;
    static bool ready_;
};

std::unique_ptr<TestFolder> ExcludedPrograms::folder_;
std::unique_ptr<e2e::GallerySession> ExcludedPrograms::excluded_;
std::string ExcludedPrograms::path_;
DWORD ExcludedPrograms::startReport_ = 0, ExcludedPrograms::startTabs_ = 0;
bool ExcludedPrograms::ready_ = false;

TEST_F(ExcludedPrograms, AProgramOnTheListGetsNothingAtStartOrAfterARecordWhileAnotherDoes) {
    ASSERT_NE(startReport_, 0x19FDu) << "the copy must start without the record's styles";
    apply("notepad.exe|EXCLUDED_Gallery.EXE", 0x19FD);
    EXPECT_TRUE(e2e::waitUntil([&] { return e2e::tabExStyle(other(kButtonTabs)) == TCS_EX_FLATSEPARATORS; }));
    EXPECT_EQ(reportAfterPaint(), startReport_);
    InvalidateRect(excluded(kButtonTabs), nullptr, TRUE);
    ASSERT_TRUE(excluded_->settle());
    EXPECT_EQ(e2e::tabExStyle(excluded(kButtonTabs)), startTabs_);

    // Creation, single click, menu hot tracking and auto width: the other gallery
    // shows each elsewhere in this suite's programs; here none of them happens.
    ASSERT_EQ(excluded_->send(kCreateLate), 1);
    ASSERT_EQ(EngineSession::get().gallery().send(kCreateLate), 1);
    EXPECT_EQ(e2e::styleOf(other(kLateProgress)) & PBS_SMOOTH, static_cast<DWORD>(PBS_SMOOTH));
    EXPECT_EQ(e2e::styleOf(excluded(kLateProgress)) & PBS_SMOOTH, 0u);
    EXPECT_EQ(e2e::styleOf(excluded(kLateTrackBar)) & TBS_TOOLTIPS, 0u);
    EXPECT_EQ(e2e::styleOf(excluded(kLateTabs)) & 0x00CA, 0u);

    HWND report = excluded(kReportList);
    const int widths[] = {220, 12, 30};
    excluded_->send(kFocusControl, kTree);
    for (int c = 0; c < 3; ++c) SendMessageA(report, LVM_SETCOLUMNWIDTH, c, widths[c]);
    const POINT p = e2e::centerOf(e2e::listViewItemRect(report, 1, LVIR_LABEL));
    PostMessageA(report, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    PostMessageA(report, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    PostMessageA(excluded_->window(), WM_NCMOUSEMOVE, HTMENU, MAKELPARAM(60, 50));
    excluded_->send(kFocusControl, kReportList);
    ASSERT_TRUE(excluded_->settle());
    EXPECT_EQ(excluded_->counter(kReportListDblClk), 0);
    EXPECT_EQ(excluded_->counter(kEnterMenuLoop), 0);
    EXPECT_EQ(e2e::columnWidths(report), std::vector<int>(std::begin(widths), std::end(widths)));
}

// Each row stores its list and a record of its own; the copy takes the record
// exactly when the list does not name it.
TEST_F(ExcludedPrograms, EntriesNameTheProgramByFileNameOrByWholePath) {
    const std::string folder = Narrow(folder_->path());
    const std::string drive = folder.substr(0, 3);
    struct Case {
        const char* what;
        std::string list;
        DWORD exStyle;
        bool excluded;
    };
    const Case cases[] = {
        {"an empty list", "", 0x21, false},
        {"its name in odd case", "EXCLUDED_Gallery.EXE", 0x31, true},
        {"only empty entries", "||", 0x11, false},
        {"a pattern among others", "calc.exe|excluded_*.e?e|notepad.exe", 0x01, true},
        {"another name", "excluded.exe|gallery_excluded.exe", 0x30, false},
        {"its folder and a star", folder + "\\*", 0x20, true},
        {"another folder", folder + "\\other\\*", 0x10, false},
        {"a star spanning its folders", drive + "*\\EXCLUDED_GALLERY.EXE", 0x21, true},
        {"its name as a whole path elsewhere", drive + kExcludedName, 0x19FD, false},
        {"its folder with slashes and a star", Slashed(folder) + "/*", 0x15, true},
        {"another folder with slashes", Slashed(folder) + "/other/*", 0x25, false},
    };
    DWORD held = reportAfterPaint();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        apply(c.list, c.exStyle);
        if (!c.excluded) {
            held = c.exStyle;
            EXPECT_TRUE(e2e::waitUntil([&] { return e2e::listViewExStyle(excluded(kReportList)) == held; }));
        }
        EXPECT_EQ(reportAfterPaint(), held);
    }
}

// Nothing reverts what the engine did before: a program put on the list while it
// runs keeps its controls' styles until it starts again, and takes no later record.
// Off the list, it is acted on again from its next messages, with no new record.
TEST_F(ExcludedPrograms, AProgramPutOnTheListWhileItRunsKeepsWhatItHasAndTakesNoMore) {
    apply("", 0x19FD);
    ASSERT_TRUE(e2e::waitUntil([&] { return e2e::listViewExStyle(excluded(kReportList)) == 0x19FDu; }));
    apply(kExcludedName, 0x21);
    EXPECT_EQ(reportAfterPaint(), 0x19FDu);

    ASSERT_EQ(EngineSession::get().command("exclude calc.exe"), "ok");
    InvalidateRect(excluded(kReportList), nullptr, TRUE);
    EXPECT_TRUE(e2e::waitUntil([&] { return e2e::listViewExStyle(excluded(kReportList)) == 0x21u; }));
}

}  // namespace
