// "Windows の起動時に開始(&W)" chosen from the real tray menu of TOLVANI.exe: the
// shortcut in the prefix's Startup folder, and the mark the menu draws for it.
#include <gtest/gtest.h>

#include "control_probe.h"
#include "menu_probe.h"
#include "shell_link_file.h"
#include "startup_folder.h"
#include "tolvani_run.h"
#include "tray_area.h"
#include "wait_until.h"
#include "xdotool.h"

namespace {

const Fields kStored(kStyleSettingsFieldCount, 0);

bool NothingThere() { return GetFileAttributesW(e2e::StartupShortcut().c_str()) == INVALID_FILE_ATTRIBUTES; }

TEST(StartupShortcut, ChosenFromTheTrayMenuItStartsThisCopyAndIsMarkedChosenAgainItGoes) {
    e2e::StartupShortcutGuard guard;
    const std::vector<HWND> iconsBefore = TrayIconWindows();
    TolvaniRun run(L"startup-shortcut");
    run.writeSettings(kStored);
    ASSERT_TRUE(run.start());
    HWND icon = TrayIconAddedSince(iconsBefore);
    ASSERT_NE(icon, nullptr);
    RECT area;
    GetClientRect(icon, &area);

    // The menu's ink read once it is drawn, then the item's access key.
    auto chooseFrom = [&](HWND menu, std::vector<int>& ink) {
        ASSERT_NE(menu, nullptr) << "no menu";
        ink = SettledInk(menu, 4);
        TypeMenuChar(menu, L'w');
        ASSERT_TRUE(WaitMenuClosed(menu));
    };

    // First from a real right click on the icon. Under Wine here a second real click
    // on the icon after a menu closed by key does not reach the program, so the second
    // comes as the shell sends it.
    std::vector<int> unmarked;
    ASSERT_TRUE(e2e::realMoveTo(icon, e2e::centerOf(area)));
    ASSERT_TRUE(e2e::xdotool("click 3"));
    chooseFrom(WaitForPopupMenu(run.threadId(), 5000), unmarked);
    ASSERT_TRUE(e2e::waitUntil([] { return e2e::ReadShortcut(e2e::StartupShortcut()).loaded; })) << "no shortcut";
    const e2e::ShortcutFields made = e2e::ReadShortcut(e2e::StartupShortcut());
    EXPECT_EQ(made.target, run.exe());
    EXPECT_EQ(made.workingFolder, run.folder());

    std::vector<int> marked;
    run.postTrayEvent(WM_RBUTTONDOWN);
    chooseFrom(WaitForPopupMenu(run.threadId(), 5000), marked);
    EXPECT_TRUE(e2e::waitUntil(NothingThere)) << "the second choice left the shortcut";

    // The check mark adds ink to its item alone.
    ASSERT_EQ(marked.size(), unmarked.size()) << testing::PrintToString(unmarked) << testing::PrintToString(marked);
    int changed = 0;
    for (size_t i = 0; i < marked.size(); ++i) {
        if (marked[i] == unmarked[i]) continue;
        ++changed;
        EXPECT_GT(marked[i], unmarked[i]) << "item " << i;
    }
    EXPECT_EQ(changed, 1) << testing::PrintToString(unmarked) << testing::PrintToString(marked);
    EXPECT_EQ(run.log().size(), kStartCalls) << Describe(run.log());
}

}  // namespace
