// "一時停止(&P)" with the real engine between the real TOLVANI and the gallery: the
// pause takes the styles away from the gallery, Apply while paused leaves it alone,
// and the resume brings the file's styles back.
#include <gtest/gtest.h>

#include "control_probe.h"
#include "earlier_runs.h"
#include "gallery_session.h"
#include "system_paths.h"
#include "tolvani_run.h"
#include "wait_until.h"

namespace {

constexpr DWORD kReachMs = 10000;

bool GridLines(HWND list) { return (e2e::listViewExStyle(list) & LVS_EX_GRIDLINES) != 0; }

TEST(RealEngine, APauseTakesTheStylesAwayApplyThenChangesNothingAndTheResumeBringsTheFilesBack) {
    e2e::GallerySession gallery;
    ASSERT_TRUE(gallery.start(std::string(Paths().gallery.begin(), Paths().gallery.end())));
    HWND list = gallery.control(gallery::kReportList);

    RemoveEarlierRunFolders(L"tolvani-real-pause-");
    TolvaniRun run(L"real-pause", Engine::Real);
    Fields fields(kStyleSettingsFieldCount, 0);
    fields[1] = 1;                 // boLVFlag
    fields[8] = LVS_EX_GRIDLINES;  // dwLVExStyle
    run.writeSettings(fields);
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(e2e::waitUntil([&] { return GridLines(list); }, kReachMs)) << "the start gave no grid lines";

    run.command(IDM_PAUSE);
    EXPECT_TRUE(e2e::waitUntil([&] { return !GridLines(list); }, kReachMs)) << "the pause left the grid lines";

    // Full-row select applied while paused: written, and nowhere else.
    run.command(IDM_SETTINGS);
    run.setCheck(IDC_LV_FULL_ROW_SELECT, true);
    run.click(IDC_APPLY_BUTTON);
    ASSERT_TRUE(gallery.settle());
    InvalidateRect(list, nullptr, TRUE);
    ASSERT_TRUE(gallery.settle());
    EXPECT_EQ(e2e::listViewExStyle(list) & (LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT), 0u)
        << "Apply reached the gallery while paused";

    run.command(IDM_PAUSE);
    EXPECT_TRUE(e2e::waitUntil(
        [&] {
            return (e2e::listViewExStyle(list) & (LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT)) ==
                   (LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        },
        kReachMs))
        << "the resume did not bring the file's styles";

    run.command(IDM_EXIT);
    EXPECT_NE(run.waitExit(), -1) << "TOLVANI still runs";
}

}  // namespace
