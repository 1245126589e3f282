// The real TOLVANI and engine with two galleries, one a copy under a name that the
// settings file's list leaves out: the other gets the file's styles at the start and
// Apply's after it, the one excluded neither.
#include <gtest/gtest.h>

#include "control_probe.h"
#include "earlier_runs.h"
#include "gallery_session.h"
#include "system_paths.h"
#include "tolvani_run.h"
#include "wait_until.h"

namespace {

constexpr DWORD kReachMs = 10000;

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

uint32_t ListStyle(const e2e::GallerySession& gallery) {
    return e2e::listViewExStyle(gallery.control(gallery::kReportList));
}

TEST(RealEngine, AProgramOnTheListGetsNoStyleAtTheStartNorAfterApplyWhileAnotherDoes) {
    RemoveEarlierRunFolders(L"tolvani-real-left-out-");
    TolvaniRun run(L"real-left-out", Engine::Real);
    const std::wstring excludedPath = run.file(L"Excluded_Gallery.exe");
    ASSERT_TRUE(CopyFileW(Paths().gallery.c_str(), excludedPath.c_str(), FALSE));
    Fields fields(kStyleSettingsFieldCount, 0);
    fields[1] = 1;                 // boLVFlag
    fields[8] = LVS_EX_GRIDLINES;  // dwLVExStyle
    run.writeSettings(fields);
    // Case aside, and with a pattern beside it that matches nothing here.
    ASSERT_TRUE(WritePrivateProfileStringW(UserSection().c_str(), L"ExcludedPrograms",
                                           L"nothing*.exe|excluded_gallery.EXE", run.settingsPath().c_str()));

    e2e::GallerySession kept, excluded;
    ASSERT_TRUE(kept.start(Narrow(Paths().gallery)));
    ASSERT_TRUE(excluded.start(Narrow(excludedPath)));
    ASSERT_TRUE(run.start());
    EXPECT_TRUE(e2e::waitUntil([&] { return (ListStyle(kept) & LVS_EX_GRIDLINES) != 0; }, kReachMs))
        << "the gallery not on the list got no grid lines";
    ASSERT_TRUE(excluded.settle());
    EXPECT_EQ(ListStyle(excluded), 0u) << "the excluded program got the start's styles";

    run.command(IDM_SETTINGS);
    run.setCheck(IDC_LV_FULL_ROW_SELECT, true);
    run.click(IDC_APPLY_BUTTON);
    EXPECT_TRUE(e2e::waitUntil([&] { return (ListStyle(kept) & LVS_EX_FULLROWSELECT) != 0; }, kReachMs))
        << "Apply did not reach the gallery not on the list";
    InvalidateRect(excluded.control(gallery::kReportList), nullptr, TRUE);
    ASSERT_TRUE(excluded.settle());
    EXPECT_EQ(ListStyle(excluded), 0u) << "the excluded program got Apply's styles";

    run.command(IDM_EXIT);
    EXPECT_NE(run.waitExit(), -1) << "TOLVANI still runs";
}

}  // namespace
