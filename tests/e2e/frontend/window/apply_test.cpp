// OK, Apply and Cancel: what reaches the settings file and the engine, in which order,
// and where the window ends up.
#include <gtest/gtest.h>

#include "tolvani_run.h"
#include "wait_until.h"

namespace {

// Shows as: boLVFlag and boExitFlag (on when not zero, 2 and -1), boTBFlag,
// IDC_TV_CHECK_BOXES, IDC_LV_GRID_LINES, the auto-width box without an option, "右",
// IDC_MENU_HOT_TRACK; LVS_EX_SUBITEMIMAGES and the width 5 cannot be shown.
const Fields kStored = {0, 2, 1, 0, 0, 0, 0, 0x100, 0x3, 5, 0, 0x82, 0, 0, 0, 0, 0, 1, -1};
// The same after ticking IDC_TREE_VIEW_ON and IDC_HD_HOT_TRACK in the window.
const Fields kShownPlusTicks = {1, 1, 1, 0, 0, 0, 0, 0x100, 0x1, 0, 0, 0x82, 0, 4, 0, 0, 0, 1, 1};
// kStored as the window shows it and an Apply writes it.
const Fields kShown = {0, 1, 1, 0, 0, 0, 0, 0x100, 0x1, 0, 0, 0x82, 0, 0, 0, 0, 0, 1, 1};

class Commands : public testing::Test {
protected:
    // Started from kStored, shown through the menu, two boxes ticked.
    void StartShownAndTick(TolvaniRun& run) {
        run.writeSettings(kStored);
        ASSERT_TRUE(run.start());
        run.command(IDM_SETTINGS);
        ASSERT_TRUE(e2e::waitUntil([&] { return run.shownNormal(); })) << "not shown by 設定(&S)...";
        run.setCheck(IDC_TREE_VIEW_ON, true);
        run.setCheck(IDC_HD_HOT_TRACK, true);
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
    run.click(IDC_APPLY_BUTTON);
    ExpectAppliedInOrder(run, kShownPlusTicks, kStartCalls + 1);
    EXPECT_TRUE(run.shownNormal());

    run.setCheck(IDC_TOOL_BAR_ON, false);
    run.click(IDC_APPLY_BUTTON);  // every press writes and hands over all nineteen
    Fields second = kShownPlusTicks;
    second[2] = 0;
    ExpectAppliedInOrder(run, second, kStartCalls + 2);
}

TEST_F(Commands, OkAppliesAndGoesBackToTheTray) {
    TolvaniRun run(L"ok");
    StartShownAndTick(run);
    run.click(IDC_OK_BUTTON);
    ExpectAppliedInOrder(run, kShownPlusTicks, kStartCalls + 1);
    EXPECT_TRUE(e2e::waitUntil([&] { return run.hidden(); })) << "OK left the window shown";
    EXPECT_TRUE(run.process().running());
    EXPECT_EQ(run.trayIconsAdded(), 1);
}

// The window shows nothing that is not in force: Cancel puts the file's values back
// before it hides, so a later Apply writes nothing the user cancelled.
TEST_F(Commands, CancelPutsTheFilesValuesBackHidesAndAppliesNothing) {
    TolvaniRun run(L"cancel");
    StartShownAndTick(run);
    const std::string before = FileBytes(run.settingsPath());
    run.click(IDC_CANCEL_BUTTON);
    EXPECT_TRUE(e2e::waitUntil([&] { return run.hidden(); })) << "Cancel left the window shown";
    EXPECT_EQ(run.log().size(), kStartCalls) << Describe(run.log());
    EXPECT_EQ(FileBytes(run.settingsPath()), before);

    run.command(IDM_SETTINGS);
    ASSERT_TRUE(e2e::waitUntil([&] { return run.shownNormal(); }));
    EXPECT_FALSE(run.checked(IDC_TREE_VIEW_ON) || run.checked(IDC_HD_HOT_TRACK)) << "the cancelled ticks are shown";
    run.click(IDC_APPLY_BUTTON);
    ExpectAppliedInOrder(run, kShown, kStartCalls + 1);

    // The minimize button goes back to the tray the same way, applying nothing.
    run.setCheck(IDC_TREE_VIEW_ON, true);
    DWORD_PTR result = 0;
    SendMessageTimeoutW(run.window(), WM_SYSCOMMAND, SC_MINIMIZE, 0, SMTO_NORMAL, 10000, &result);
    EXPECT_TRUE(e2e::waitUntil([&] { return run.hidden(); })) << "minimized but not hidden";
    EXPECT_EQ(run.log().size(), kStartCalls + 1) << Describe(run.log());
    run.command(IDM_SETTINGS);
    ASSERT_TRUE(e2e::waitUntil([&] { return run.shownNormal(); }));
    EXPECT_FALSE(run.checked(IDC_TREE_VIEW_ON)) << "the minimize button kept the tick";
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
    EXPECT_EQ(run.log().size(), kStartCalls) << Describe(run.log());

    run.command(IDM_SETTINGS);
    ASSERT_TRUE(e2e::waitUntil([&] { return run.shownNormal(); }));
    EXPECT_FALSE(run.checked(IDC_TREE_VIEW_ON)) << "Esc kept the tick";
    run.setCheck(IDC_TREE_VIEW_ON, true);
    run.setCheck(IDC_HD_HOT_TRACK, true);
    PressKey(run, VK_RETURN);
    EXPECT_TRUE(e2e::waitUntil([&] { return run.hidden(); })) << "Enter did not hide the window";
    ExpectAppliedInOrder(run, kShownPlusTicks, kStartCalls + 1);
}

}  // namespace
