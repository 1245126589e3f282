// Start-up: the first start, a start with a settings file, and a second copy.
#include <gtest/gtest.h>


#include "find_window.h"
#include "tolvani_run.h"
#include "tray_area.h"
#include "wait_until.h"

namespace {

const Fields kZeros(kStyleSettingsFieldCount, 0);

// Values no control can show: boLVFlag 2, LVS_EX_SUBITEMIMAGES in dwLVExStyle, an
// auto-width of 5, boExitFlag -1.
const Fields kStored = {1, 2, 0, 1, 0, 1, 0, 0x1300, 0x19FF, 5, 0x800, 0xCA, 1, 4, 0, 0x100, 1, 1, -1};

int SettingsWindowCount() {
    int count = 0;
    for (HWND w = nullptr; (w = FindWindowExA(nullptr, w, kSettingsWindowClass, nullptr)) != nullptr;) ++count;
    return count;
}

TEST(Start, FirstStartWithoutAFileShowsTheWindowAndHooksWithZeros) {
    const std::vector<HWND> iconsBefore = TrayIconWindows();
    TolvaniRun run(L"first-start");
    ASSERT_TRUE(run.start());
    EXPECT_TRUE(e2e::waitUntil([&] { return run.shownNormal(); })) << "the window is not shown in the normal state";
    const std::vector<ZarvoCall> calls = run.log();
    ASSERT_EQ(calls.size(), kStartCalls) << Describe(calls);
    EXPECT_EQ(calls[0].name, "ZARVOSetExcludedPrograms");
    EXPECT_EQ(calls[0].text, L"");
    EXPECT_EQ(calls[1].name, "ZARVOSetHook");
    EXPECT_EQ(calls[1].values, kZeros);
    ASSERT_EQ(run.trayIconsAdded(), 1);
    HWND icon = TrayIconAddedSince(iconsBefore);
    EXPECT_EQ(TrayTipOf(icon), L"TOLVANI") << "the tray tip";

    // Leaving without OK or Apply creates no file, so the next start shows the window again.
    run.click(IDC_CANCEL_BUTTON);
    ASSERT_TRUE(e2e::waitUntil([&] { return run.hidden(); }));
    run.command(IDM_EXIT);
    ASSERT_NE(run.waitExit(), -1);
    EXPECT_FALSE(FileThere(run.settingsPath())) << "only OK or Apply may create the settings file";
    e2e::ChildProcess next;
    ASSERT_TRUE(run.launchCopy(next));
    HWND window = e2e::waitForTopWindow(next.threadId(), kSettingsWindowClass, 10000);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(e2e::waitUntil([&] { return IsWindowVisible(window) != FALSE; })) << "not shown at the next start";
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_NE(next.waitExit(10000), -1);
}

struct FileCase {
    const char* what;
    const wchar_t* folder;
    bool userSection;  // the record is written under the user's section, or another's
    Fields expected;   // what ZARVOSetHook receives
};

TEST(Start, WithAFileStaysInTheTrayAndHooksWithTheRecordAsRead) {
    const FileCase cases[] = {
        {"the user's section", L"file-start", true, kStored},
        {"only another user's section", L"other-section", false, kZeros},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        TolvaniRun run(c.folder);
        WriteSettings(run.settingsPath(), c.userSection ? UserSection() : L"SomeoneElse", kStored);
        ASSERT_TRUE(run.start());
        EXPECT_TRUE(run.hidden());
        const std::vector<ZarvoCall> calls = run.log();
        ASSERT_EQ(calls.size(), kStartCalls) << Describe(calls);
        EXPECT_EQ(calls[0].name, "ZARVOSetExcludedPrograms");
        EXPECT_EQ(calls[1].name, "ZARVOSetHook");
        EXPECT_EQ(calls[1].values, c.expected);
        EXPECT_EQ(run.trayIconsAdded(), 1);
    }
}

TEST(Start, ASecondCopyEndsAtOnceWithoutATrace) {
    TolvaniRun first(L"second-copy");
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(e2e::waitUntil([&] { return first.shownNormal(); }));
    ASSERT_EQ(first.trayIconsAdded(), 1);

    e2e::ChildProcess second;
    ASSERT_TRUE(first.launchCopy(second));
    EXPECT_NE(second.waitExit(10000), -1) << "the second copy is still running";

    const std::vector<ZarvoCall> calls = first.log();
    EXPECT_EQ(calls.size(), kStartCalls) << Describe(calls);
    EXPECT_EQ(SettingsWindowCount(), 1);
    EXPECT_EQ(first.trayIconsAdded(), 1);
    EXPECT_TRUE(first.shownNormal()) << "the first copy's window changed";
}

}  // namespace
