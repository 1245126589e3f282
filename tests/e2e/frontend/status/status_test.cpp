// "動作状況" of the real TOLVANI and engine: a gallery the engine is in, a copy of it
// on the excluded list and one a rule limits, read from the window as the user sees it.
#include <gtest/gtest.h>

#include <map>

#include "control_probe.h"
#include "earlier_runs.h"
#include "find_window.h"
#include "gallery_session.h"
#include "system_paths.h"
#include "tolvani_run.h"
#include "wait_until.h"

namespace {

constexpr DWORD kReachMs = 10000;

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// The state column by program file, lower case.
std::map<std::wstring, std::wstring> StatesShown(HWND window) {
    std::map<std::wstring, std::wstring> states;
    HWND list = GetDlgItem(window, 100);
    for (int i = 0; i < e2e::listViewItemCount(list); ++i) {
        std::wstring file = e2e::listViewText(list, i, 0);
        CharLowerBuffW(&file[0], static_cast<DWORD>(file.size()));
        states[file] = e2e::listViewText(list, i, 4);
    }
    return states;
}

TEST(Status, TheWindowSaysWhereTheEngineIsWhereTheListAndARuleKeepItOut) {
    RemoveEarlierRunFolders(L"tolvani-real-status-");
    TolvaniRun run(L"real-status", Engine::Real);
    const std::wstring excludedPath = run.file(L"excluded_gallery.exe");
    const std::wstring limitedPath = run.file(L"limited_gallery.exe");
    ASSERT_TRUE(CopyFileW(Paths().gallery.c_str(), excludedPath.c_str(), FALSE));
    ASSERT_TRUE(CopyFileW(Paths().gallery.c_str(), limitedPath.c_str(), FALSE));
    Fields fields(kStyleSettingsFieldCount, 0);
    fields[1] = 1;     // boLVFlag
    fields[8] = 0x01;  // grid lines
    fields[16] = 1;    // boSingleClk
    run.writeSettings(fields);
    ASSERT_TRUE(WritePrivateProfileStringW(UserSection().c_str(), L"ExcludedPrograms", L"excluded_gallery.exe",
                                           run.settingsPath().c_str()));
    ASSERT_TRUE(WritePrivateProfileStringW(UserSection().c_str(), L"ProgramRules", L"limited_gallery.exe>",
                                           run.settingsPath().c_str()));

    e2e::GallerySession reached, excluded, limited;
    ASSERT_TRUE(reached.start(Narrow(Paths().gallery)));
    ASSERT_TRUE(excluded.start(Narrow(excludedPath)));
    ASSERT_TRUE(limited.start(Narrow(limitedPath)));
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(e2e::waitUntil(
        [&] { return (e2e::listViewExStyle(reached.control(gallery::kReportList)) & 0x01) != 0; }, kReachMs));

    run.command(IDM_STATUS);
    HWND window = e2e::waitForTopWindow(run.threadId(), "TolvaniStatusWindow", kReachMs);
    ASSERT_NE(window, nullptr);
    std::map<std::wstring, std::wstring> states = StatesShown(window);
    EXPECT_EQ(states[L"gallery.exe"], L"適用中: リストビュー、シングルクリック");
    EXPECT_EQ(states[L"excluded_gallery.exe"], L"除外");
    EXPECT_EQ(states[L"limited_gallery.exe"], L"除外 (規則 1)");
    EXPECT_EQ(states.count(L"tolvani.exe"), 0u) << "TOLVANI lists itself";

    run.command(IDM_PAUSE);
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(102, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, 102)));  // 最新の情報に更新
    states = StatesShown(window);
    EXPECT_EQ(states[L"gallery.exe"], L"一時停止中");

    run.command(IDM_EXIT);
    EXPECT_NE(run.waitExit(), -1) << "TOLVANI still runs";
}

}  // namespace
