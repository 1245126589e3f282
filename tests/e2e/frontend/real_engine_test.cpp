// The real engine between the real TOLVANI and the gallery, three processes: a box
// ticked and applied in the window reaches the gallery's list view, and an exit with
// "終了時拡張スタイルをクリアする(&C)" applied takes it away again.
#include <gtest/gtest.h>

#include "control_probe.h"
#include "gallery_session.h"
#include "system_paths.h"
#include "tolvani_run.h"
#include "wait_until.h"

namespace {

constexpr DWORD kReachMs = 10000;

// Wine keeps a hook DLL loaded in every process it reached, its own desktop process
// included, so a run's folder keeps its ZARVO.dll until that Wine session ends; the
// next run clears what earlier ones left.
void RemoveEarlierRunFolders(const std::wstring& prefix) {
    wchar_t temp[MAX_PATH];
    const std::wstring root(temp, GetTempPathW(MAX_PATH, temp));
    WIN32_FIND_DATAW folder;
    HANDLE folders = FindFirstFileW((root + prefix + L"*").c_str(), &folder);
    if (folders == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring path = root + folder.cFileName;
        WIN32_FIND_DATAW file;
        HANDLE files = FindFirstFileW((path + L"\\*").c_str(), &file);
        if (files != INVALID_HANDLE_VALUE) {
            do {
                if (!(file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileW((path + L"\\" + file.cFileName).c_str());
            } while (FindNextFileW(files, &file));
            FindClose(files);
        }
        RemoveDirectoryW(path.c_str());
    } while (FindNextFileW(folders, &folder));
    FindClose(folders);
}

TEST(RealEngine, GridLinesAppliedReachTheGalleryAndGoAtExitWithTheClearFlag) {
    e2e::GallerySession gallery;
    ASSERT_TRUE(gallery.start(std::string(Paths().gallery.begin(), Paths().gallery.end())));
    HWND list = gallery.control(gallery::kReportList);
    ASSERT_EQ(e2e::listViewExStyle(list) & LVS_EX_GRIDLINES, 0u);

    RemoveEarlierRunFolders(L"tolvani-real-engine-");
    TolvaniRun run(L"real-engine", Engine::Real);
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(e2e::waitUntil([&] { return run.shownNormal(); }));
    run.setCheck(chkLVFlag, true);
    run.setCheck(chkLVGridLines, true);
    run.click(cmdUpdate);
    EXPECT_TRUE(e2e::waitUntil([&] { return (e2e::listViewExStyle(list) & LVS_EX_GRIDLINES) != 0; }, kReachMs))
        << "no grid lines in the gallery after 適用(&A)";

    run.setCheck(chkExitFlag, true);
    run.click(cmdUpdate);
    run.command(mnuPExit);
    EXPECT_NE(run.waitExit(), -1) << "TOLVANI still runs";
    EXPECT_TRUE(e2e::waitUntil([&] { return (e2e::listViewExStyle(list) & LVS_EX_GRIDLINES) == 0; }, kReachMs))
        << "the grid lines stayed after the exit";
}

}  // namespace
