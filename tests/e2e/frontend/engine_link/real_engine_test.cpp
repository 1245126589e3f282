// The real engine between the real TOLVANI and the gallery, three processes: a box
// ticked and applied in the window reaches the gallery's list view, and an exit with
// "終了時拡張スタイルをクリアする(&C)" applied takes it away again.
#include <gtest/gtest.h>

#include "control_probe.h"
#include "earlier_runs.h"
#include "gallery_session.h"
#include "system_paths.h"
#include "tolvani_run.h"
#include "wait_until.h"

namespace {

constexpr DWORD kReachMs = 10000;

TEST(RealEngine, GridLinesAppliedReachTheGalleryAndGoAtExitWithTheClearFlag) {
    e2e::GallerySession gallery;
    ASSERT_TRUE(gallery.start(std::string(Paths().gallery.begin(), Paths().gallery.end())));
    HWND list = gallery.control(gallery::kReportList);
    ASSERT_EQ(e2e::listViewExStyle(list) & LVS_EX_GRIDLINES, 0u);

    RemoveEarlierRunFolders(L"tolvani-real-engine-");
    TolvaniRun run(L"real-engine", Engine::Real);
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(e2e::waitUntil([&] { return run.shownNormal(); }));
    run.setCheck(IDC_LIST_VIEW_ON, true);
    run.setCheck(IDC_LV_GRID_LINES, true);
    run.click(IDC_APPLY_BUTTON);
    EXPECT_TRUE(e2e::waitUntil([&] { return (e2e::listViewExStyle(list) & LVS_EX_GRIDLINES) != 0; }, kReachMs))
        << "no grid lines in the gallery after 適用(&A)";

    run.setCheck(IDC_CLEAR_AT_EXIT, true);
    run.click(IDC_APPLY_BUTTON);
    run.command(IDM_EXIT);
    EXPECT_NE(run.waitExit(), -1) << "TOLVANI still runs";
    EXPECT_TRUE(e2e::waitUntil([&] { return (e2e::listViewExStyle(list) & LVS_EX_GRIDLINES) == 0; }, kReachMs))
        << "the grid lines stayed after the exit";
}

}  // namespace
