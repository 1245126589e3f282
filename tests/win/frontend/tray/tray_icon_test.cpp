// The tray icon's callback, sent as the shell sends it, with the window hidden and
// shown; the menu it opens; the icon added again for a new taskbar.
#include <gtest/gtest.h>

#include <cstring>

#include "lifecycle_fixture.h"
#include "tray/tray_notify.h"
#include "window/settings_window.h"
#include "window/window_showing.h"

namespace {

// Sent, so the handler has finished when this returns. The 1 is the icon's id, and lParam carries
// the mouse message.
void SendTrayEvent(HWND window, LPARAM mouseMessage) { SendMessageW(window, kTrayCallbackMessage, 1, mouseMessage); }

TEST(TrayIcon, HiddenWindowShowsOnLeftDoubleClickShownOneComesToTheFrontOnAClickRightPressPopsTheMenu) {
    // What an event should do: leave everything as it is, bring the window to the front, or open
    // the menu.
    enum Effect { Nothing, Shows, Menu };
    struct Case {
        // Only the low word decides: 0x10203 ends in 0x0203, WM_LBUTTONDBLCLK, and 0x7FFF0204 in
        // 0x0204, WM_RBUTTONDOWN. The bits above must not hide the event.
        LPARAM message;
        Effect whenHidden, whenShown;
    } cases[] = {
        {WM_MOUSEMOVE, Nothing, Nothing},
        {WM_LBUTTONDOWN, Nothing, Nothing},
        {WM_LBUTTONUP, Nothing, Shows},
        {WM_LBUTTONDBLCLK, Shows, Shows},
        {WM_RBUTTONDOWN, Menu, Menu},
        {WM_RBUTTONUP, Nothing, Nothing},
        {WM_RBUTTONDBLCLK, Nothing, Nothing},
        {WM_MBUTTONDOWN, Nothing, Nothing},
        {WM_MBUTTONDBLCLK, Nothing, Nothing},
        {WM_CONTEXTMENU, Nothing, Nothing},
        {0, Nothing, Nothing},
        {0x10203, Shows, Shows},
        {0x7FFF0204, Menu, Menu},
    };
    LiveForm form(nullptr);
    // A visible window to take the foreground, so that the form coming to the front can be seen as
    // a change.
    HWND other = CreateWindowExW(0, L"STATIC", L"another program's window", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    for (const Case& c : cases) {
        for (bool shown : {false, true}) {
            SCOPED_TRACE(testing::Message() << "message 0x" << std::hex << c.message << (shown ? " shown" : " hidden"));
            if (shown)
                settings_window::ShowSettingsWindow();
            else
                ShowWindow(form.window(), SW_MINIMIZE);
            Pump();
            ASSERT_EQ(IsWindowVisible(form.window()) != 0, shown);
            // Shown, it is behind another window until the tray brings it to the front.
            SetForegroundWindow(other);
            Pump();
            // Starts the count afresh for each event, after the window has been put in its state.
            PopupSeen& popups = WatchPopups(PopupAnswer::Cancel);
            SendTrayEvent(form.window(), c.message);
            Pump();
            const Effect expected = shown ? c.whenShown : c.whenHidden;
            EXPECT_EQ(popups.count, expected == Menu ? 1 : 0);
            // No event may hide a window that is shown, and only Shows may bring up a hidden one.
            EXPECT_EQ(IsWindowVisible(form.window()) != 0, shown || expected == Shows);
            if (expected == Shows) {
                EXPECT_FALSE(IsIconic(form.window()));
                EXPECT_EQ(GetForegroundWindow(), form.window());
            } else if (expected == Nothing) {
                // Checked for Nothing alone; where the menu opens, the foreground window is left
                // open.
                EXPECT_NE(GetForegroundWindow(), form.window());
            }
            EXPECT_TRUE(IsWindow(form.window()));
        }
    }
    DestroyWindow(other);
    EXPECT_EQ(EngineLog().size(), kStartCalls) << "no tray event reaches the engine";
}

// The callback is a message of the program's own: a real mouse move over the window,
// whatever its lParam, is no tray event.
TEST(TrayIcon, AMouseMoveOverTheWindowIsNoTrayEvent) {
    LiveForm form(nullptr);
    PopupSeen& popups = WatchPopups(PopupAnswer::Cancel);
    // Both parameters equal those of a real tray event, so only the message number tells them
    // apart.
    SendMessageW(form.window(), WM_MOUSEMOVE, 1, WM_RBUTTONDOWN);
    SendMessageW(form.window(), WM_MOUSEMOVE, 1, WM_LBUTTONDBLCLK);
    Pump();
    EXPECT_EQ(popups.count, 0);
    EXPECT_FALSE(IsWindowVisible(form.window()));
}

TEST(TrayIcon, TheTrayMenuHasSettingsInBoldAPageMenuHasNoDefault) {
    LiveForm form(nullptr);
    // The reference stays good for the second menu: the later WatchPopups call resets the same
    // record.
    PopupSeen& popups = WatchPopups(PopupAnswer::Cancel);
    SendTrayEvent(form.window(), WM_RBUTTONDOWN);
    Pump();
    ASSERT_EQ(popups.count, 1);
    EXPECT_EQ(popups.defaultItem, static_cast<UINT>(IDM_SETTINGS));

    settings_window::ShowSettingsWindow();
    Pump();
    WatchPopups(PopupAnswer::Cancel);
    // Sent to a control on the page, so this menu opens from the shown window and not from the
    // tray.
    SendMessageW(settings_window::Control(PageId(0)), WM_RBUTTONDOWN, 0, MAKELPARAM(396, 268));
    Pump();
    ASSERT_EQ(popups.count, 1);
    // Windows gives -1 for a menu without a default item.
    EXPECT_EQ(popups.defaultItem, static_cast<UINT>(-1));
}

TEST(TrayIcon, ExitChosenFromTheTrayMenuRunsTheExitSequenceOnce) {
    LiveForm form(nullptr);
    PopupSeen& popups = WatchPopups(PopupAnswer::AccessKeyX);
    SendTrayEvent(form.window(), WM_RBUTTONDOWN);
    EXPECT_FALSE(IsWindow(form.window())) << "the chosen item runs before the tray handler returns";
    // Leaves time for a second exit to run, which would add another call to the log or another
    // menu to the count.
    Pump(100);
    EXPECT_EQ(popups.count, 1);
    const std::vector<ZarvoCall> log = EngineLog();
    ASSERT_EQ(log.size(), kStartCalls + 1);
    EXPECT_EQ(log[kStartCalls].name, "ZARVOUnsetHook");
    // Puts the harmless answer back, so that no later menu chooses Exit.
    WatchPopups(PopupAnswer::Cancel);
}

BOOL CALLBACK CountWindow(HWND, LPARAM counter) {
    // The counter travels through lParam as a pointer; returning TRUE keeps the enumeration going.
    ++*reinterpret_cast<int*>(counter);
    return TRUE;
}

// With no desktop tray Wine keeps the icons as child windows of its own tray window.
int TrayIconCount() {
    HWND tray = FindWindowW(nullptr, L"Wine System Tray");
    int count = 0;
    if (tray != nullptr) EnumChildWindows(tray, CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST(TrayIcon, AddedAgainWithTheSameRecordWhenTheTaskbarIsCreated) {
    // Icons already there are counted first, so the test looks only for a difference of one.
    const int before = TrayIconCount();
    LiveForm form(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return TrayIconCount() == before + 1; }, 3000)) << TrayIconCount();

    // A taskbar that went away took the icon with it.
    NOTIFYICONDATAA gone{};
    // The size of the oldest ANSI record in a 32-bit build: six fields of 4 bytes and a tip of 64,
    // 24 + 64 = 88.
    gone.cbSize = 88;
    gone.hWnd = form.window();
    gone.uID = 1;
    Shell_NotifyIconA(NIM_DELETE, &gone);
    ASSERT_TRUE(PumpUntil([&] { return TrayIconCount() == before; }, 3000));

    // Registering the same name gives the same message number everywhere, so this is the message
    // the form listens for.
    SendMessageW(form.window(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return TrayIconCount() == before + 1; }, 3000)) << TrayIconCount();
    // The adding at the start and the one after the message; the test's own deletion is not among
    // them.
    ASSERT_EQ(Recorded().notify.size(), 2u);
    EXPECT_EQ(Recorded().notify[1].message, static_cast<DWORD>(NIM_ADD));
    // Compares only the bytes of the first version of the record, so the fields that later
    // versions added play no part.
    EXPECT_EQ(std::memcmp(&Recorded().notify[1].record, &Recorded().notify[0].record, NOTIFYICONDATAW_V1_SIZE), 0);

    // Destroying the window must take its icon away too, which brings the count back to where it
    // began.
    DestroyWindow(form.window());
    EXPECT_TRUE(PumpUntil([&] { return TrayIconCount() == before; }, 3000));
}

}  // namespace
