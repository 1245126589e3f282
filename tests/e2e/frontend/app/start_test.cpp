// Start-up: the first start, a start with a settings file, and a second copy.
#include <gtest/gtest.h>

#include "find_window.h"
#include "ground/language_choice.h"
#include "tolvani_run.h"
#include "tray/tray_notify.h"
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

bool TokenElevated() {
    HANDLE token = nullptr;
    TOKEN_ELEVATION_TYPE type{};
    DWORD size = 0;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
    const BOOL read = GetTokenInformation(token, TokenElevationType, &type, sizeof type, &size);
    CloseHandle(token);
    return read && type == TokenElevationTypeFull;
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
    EXPECT_EQ(calls[1].name, "ZARVOSetProgramRules");
    EXPECT_EQ(calls[1].text, L"");
    EXPECT_EQ(calls[2].name, "ZARVOSetHook");
    EXPECT_EQ(calls[2].values, kZeros);
    ASSERT_EQ(run.trayIconsAdded(), 1);
    HWND icon = TrayIconAddedSince(iconsBefore);
    // No file: the prefix's UI language chose English. Wine gives its programs an
    // elevated token, and TOLVANI started from this one gets the same.
    UseLanguage(kEnglish);
    EXPECT_EQ(TrayTipOf(icon), TrayTipText(L"TOLVANI", TokenElevated(), false)) << "the tray tip";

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
        EXPECT_EQ(calls[2].name, "ZARVOSetHook");
        EXPECT_EQ(calls[2].values, c.expected);
        EXPECT_EQ(run.trayIconsAdded(), 1);
    }
}

// A user who cannot find the icon starts the program again: the running copy's
// window comes up, in front of another program's, and the second copy ends.
TEST(Start, ASecondCopyShowsTheRunningOnesWindowAndEnds) {
    TolvaniRun first(L"second-copy");
    first.writeSettings(kZeros);
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(first.hidden());
    ASSERT_EQ(first.trayIconsAdded(), 1);
    HWND other = CreateWindowExW(0, L"STATIC", L"another program", WS_POPUP | WS_VISIBLE, 0, 0, 80, 80, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(e2e::takeForeground(other));

    for (int start = 0; start < 2; ++start) {  // hidden, then shown behind another window
        SCOPED_TRACE(start == 0 ? "hidden" : "shown");
        e2e::ChildProcess second;
        ASSERT_TRUE(first.launchCopy(second));
        EXPECT_EQ(second.waitExit(20000), 0) << "the second copy's exit code";
        EXPECT_TRUE(first.shownNormal()) << "the running copy's window is not shown";
        EXPECT_TRUE(e2e::waitUntil([&] { return GetForegroundWindow() == first.window(); }))
            << "not brought to the front";
        ASSERT_TRUE(e2e::takeForeground(other));
    }
    DestroyWindow(other);

    const std::vector<ZarvoCall> calls = first.log();
    EXPECT_EQ(calls.size(), kStartCalls) << Describe(calls);
    EXPECT_EQ(SettingsWindowCount(), 1);
    EXPECT_EQ(first.trayIconsAdded(), 1);
}

// The elevated restart's new copy waits for the old one to end, then starts as ever:
// one window, one icon, the engine started with the file.
TEST(Start, ATakeOverWaitsForTheOldCopyThenStarts) {
    TolvaniRun old(L"take-over");
    old.writeSettings(kZeros);
    ASSERT_TRUE(old.start());
    e2e::ChildProcess next;
    ASSERT_TRUE(old.launchCopy(next, L"/takeover " + std::to_wstring(old.process().processId())));
    Sleep(1000);
    EXPECT_TRUE(next.running()) << "the new copy did not wait";
    EXPECT_EQ(SettingsWindowCount(), 1);
    const size_t before = old.log().size();
    PostMessageW(old.window(), WM_CLOSE, 0, 0);
    ASSERT_NE(old.waitExit(), -1);
    HWND window = e2e::waitForTopWindow(next.threadId(), kSettingsWindowClass, 15000);
    ASSERT_NE(window, nullptr) << "the new copy did not take over";
    EXPECT_TRUE(e2e::waitUntil([&] { return old.log().size() >= before + 1 + kStartCalls; })) << Describe(old.log());
    const std::vector<ZarvoCall> calls = old.log();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[calls.size() - 3].name, "ZARVOSetExcludedPrograms");
    EXPECT_EQ(calls[calls.size() - 2].name, "ZARVOSetProgramRules");
    EXPECT_EQ(calls.back().name, "ZARVOSetHook");
    EXPECT_EQ(SettingsWindowCount(), 1);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_NE(next.waitExit(10000), -1);
}

}  // namespace
