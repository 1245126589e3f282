// OK, Apply and Cancel: what reaches the settings file and the engine, in which order,
// and where the window ends up.
#include <gtest/gtest.h>

#include "tolvani_run.h"
#include "wait_until.h"

namespace {

// Shows as: boLVFlag (2 is on, as anything but 0), boTBFlag, chkTVCheckBoxes,
// chkLVGridLines, the auto-width box without an option, "右", chkMNHotTrack and
// boExitFlag (-1); LVS_EX_SUBITEMIMAGES and the width 5 cannot be shown.
const Fields kStored = {0, 2, 1, 0, 0, 0, 0, 0x100, 0x3, 5, 0, 0x82, 0, 0, 0, 0, 0, 1, -1};
// The same after ticking chkTVFlag and chkHDHotTrack in the window; a tick writes 1.
const Fields kShownPlusTicks = {1, 1, 1, 0, 0, 0, 0, 0x100, 0x1, 0, 0, 0x82, 0, 4, 0, 0, 0, 1, 1};

class Commands : public testing::Test {
protected:
    // Started from kStored, shown through the menu, two boxes ticked.
    void StartShownAndTick(TolvaniRun& run) {
        run.writeSettings(kStored);
        ASSERT_TRUE(run.start());
        run.command(mnuPConfig);
        ASSERT_TRUE(e2e::waitUntil([&] { return run.shownNormal(); })) << "not shown by 設定(&S)...";
        run.setCheck(chkTVFlag, true);
        run.setCheck(chkHDHotTrack, true);
    }

    // The file holds the record, and held it already when the engine was given it.
    static void ExpectAppliedInOrder(TolvaniRun& run, const Fields& record, size_t calls) {
        const std::vector<ZarvoCall> log = run.log();
        ASSERT_EQ(log.size(), calls) << Describe(log);
        EXPECT_EQ(log.back().name, "ZARVOSetData");
        EXPECT_EQ(log.back().values, record);
        EXPECT_EQ(SectionLines(run.settingsPath()), LinesOf(record));
        EXPECT_EQ(SectionLines(run.file(L"ZARVOSetData.INI")), LinesOf(record))
            << "the settings file was not written before ZARVOSetData";
    }
};

TEST_F(Commands, ApplyWritesTheControlsThenHandsThemToTheEngineAndStaysOpen) {
    TolvaniRun run(L"apply");
    StartShownAndTick(run);
    run.click(cmdUpdate);
    ExpectAppliedInOrder(run, kShownPlusTicks, 2);
    EXPECT_TRUE(run.shownNormal());

    run.setCheck(chkTBFlag, false);
    run.click(cmdUpdate);  // every press writes and hands over all nineteen
    Fields second = kShownPlusTicks;
    second[2] = 0;
    ExpectAppliedInOrder(run, second, 3);
}

TEST_F(Commands, OkAppliesAndGoesBackToTheTray) {
    TolvaniRun run(L"ok");
    StartShownAndTick(run);
    run.click(cmdExit);
    ExpectAppliedInOrder(run, kShownPlusTicks, 2);
    EXPECT_TRUE(e2e::waitUntil([&] { return run.hidden(); })) << "OK left the window shown";
    EXPECT_TRUE(run.process().running());
    EXPECT_EQ(run.trayIconsAdded(), 1);
}

TEST_F(Commands, CancelHidesKeepingThePendingChangesAndAppliesNothing) {
    TolvaniRun run(L"cancel");
    StartShownAndTick(run);
    const std::string before = FileBytes(run.settingsPath());
    run.click(cmdCancel);
    EXPECT_TRUE(e2e::waitUntil([&] { return run.hidden(); })) << "Cancel left the window shown";
    EXPECT_EQ(run.log().size(), 1u) << Describe(run.log());
    EXPECT_EQ(FileBytes(run.settingsPath()), before);

    run.command(mnuPConfig);
    ASSERT_TRUE(e2e::waitUntil([&] { return run.shownNormal(); }));
    EXPECT_TRUE(run.checked(chkTVFlag) && run.checked(chkHDHotTrack)) << "the pending changes were put back";
    run.click(cmdUpdate);  // and a later Apply applies them
    ExpectAppliedInOrder(run, kShownPlusTicks, 2);

    // The minimize button goes back to the tray the same way, applying nothing.
    DWORD_PTR result = 0;
    SendMessageTimeoutW(run.window(), WM_SYSCOMMAND, SC_MINIMIZE, 0, SMTO_NORMAL, 10000, &result);
    EXPECT_TRUE(e2e::waitUntil([&] { return run.hidden(); })) << "minimized but not hidden";
    EXPECT_EQ(run.log().size(), 2u) << Describe(run.log());
}

// Keys reach the window through the program's own message loop and dialog manager.
void PressKey(TolvaniRun& run, WPARAM key) {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(run.threadId(), &thread);
    PostMessageW(thread.hwndFocus ? thread.hwndFocus : run.window(), WM_KEYDOWN, key, 1);
}

TEST_F(Commands, EscPressesCancelAndEnterPressesOk) {
    TolvaniRun run(L"keys");
    StartShownAndTick(run);
    PressKey(run, VK_ESCAPE);
    EXPECT_TRUE(e2e::waitUntil([&] { return run.hidden(); })) << "Esc did not hide the window";
    EXPECT_EQ(run.log().size(), 1u) << Describe(run.log());

    run.command(mnuPConfig);
    ASSERT_TRUE(e2e::waitUntil([&] { return run.shownNormal(); }));
    PressKey(run, VK_RETURN);
    EXPECT_TRUE(e2e::waitUntil([&] { return run.hidden(); })) << "Enter did not hide the window";
    ExpectAppliedInOrder(run, kShownPlusTicks, 2);
}

}  // namespace
