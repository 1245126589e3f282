// A host that announces itself and then stops reading: Apply and the exit wait for it
// no longer than the channel's bounds, the 32-bit half works as before, and the exit
// leaves no hung host behind.
#include <gtest/gtest.h>

#include "control_probe.h"
#include "engine_link/host_link.h"
#include "gallery_session.h"
#include "list_view_record.h"
#include "product_processes.h"
#include "sixty_four_bit_half.h"
#include "suite_paths.h"
#include "tolvani_run.h"
#include "wait_until.h"

namespace {

// What Apply and the exit do besides waiting for the host, on a slow machine.
constexpr DWORD kOwnWorkMs = 2000;

template <typename Action>
DWORD MillisecondsOf(Action action) {
    const DWORD start = GetTickCount();
    action();
    return GetTickCount() - start;
}

TEST(UnansweringHost, HoldsNeitherApplyNorTheExitBeyondTheBound) {
    e2e::GallerySession gallery;
    ASSERT_TRUE(gallery.start(SuitePaths().gallery32));
    HWND list = gallery.control(gallery::kReportList);

    TolvaniRun run(L"win64-unanswering", Engine::Real);
    AddSixtyFourBitHalf(run, SuitePaths().unansweringHost);
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(e2e::waitUntil([&] { return run.shownNormal(); }));
    ASSERT_EQ(ProcessesOf(run.file(L"TOLVANI64.exe")).size(), 1u) << "the stand-in host does not run";

    run.setCheck(IDC_LIST_VIEW_ON, true);
    run.setCheck(IDC_LV_GRID_LINES, true);
    run.setCheck(IDC_CLEAR_AT_EXIT, true);
    const DWORD applyMs = MillisecondsOf([&] { run.click(IDC_APPLY_BUTTON); });
    EXPECT_LT(applyMs, engine_host::kSendTimeoutMs + kOwnWorkMs) << "適用(&A) waited for the host";
    EXPECT_TRUE(e2e::waitUntil([&] { return (e2e::listViewExStyle(list) & LVS_EX_GRIDLINES) != 0; }))
        << "the 32-bit gallery got no grid lines";

    // The exit hands over the cleared record, then unhooks; timed from when the engine
    // thread has given up on the host (its announcement's list and hooks, then Apply's
    // record), which the exit would otherwise wait for first.
    ASSERT_TRUE(e2e::waitUntil([&] { return run.engineDone(); }, 4 * engine_host::kSendTimeoutMs + kOwnWorkMs));
    const DWORD exitMs = MillisecondsOf([&] {
        run.command(IDM_EXIT);
        run.waitExit();
    });
    EXPECT_NE(run.waitExit(0), -1) << "TOLVANI still runs";
    EXPECT_LT(exitMs, 2 * engine_host::kSendTimeoutMs + engine_host::kEndTimeoutMs + kOwnWorkMs)
        << "the exit waited for the host";
    EXPECT_TRUE(e2e::waitUntil([&] { return ProcessesStartedFrom(run.folder()).empty(); }))
        << "a hung host outlived TOLVANI";
    EXPECT_TRUE(e2e::waitUntil([&] { return (e2e::listViewExStyle(list) & LVS_EX_GRIDLINES) == 0; }))
        << "the exit did not clear the 32-bit gallery";
}

}  // namespace
