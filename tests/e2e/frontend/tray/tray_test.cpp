// The tray icon's callback: the program's own message with the icon's ID in wParam
// and the mouse message over the icon in lParam, sent the way the shell sends it.
#include <gtest/gtest.h>

#include "control_probe.h"
#include "find_window.h"
#include "menu_probe.h"
#include "tolvani_run.h"
#include "tray_area.h"
#include "wait_until.h"
#include "xdotool.h"

namespace {

enum class Effect { Nothing, ShowsWindow, OpensMenu };

struct TrayCase {
    UINT message;
    const char* what;
    Effect whileHidden, whileShown;
};

const TrayCase kTrayEvents[] = {
    {WM_MOUSEMOVE, "move (512)", Effect::Nothing, Effect::Nothing},
    {WM_LBUTTONDOWN, "left down (513)", Effect::Nothing, Effect::Nothing},
    {WM_LBUTTONUP, "left up (514)", Effect::Nothing, Effect::ShowsWindow},
    {WM_LBUTTONDBLCLK, "left double-click (515)", Effect::ShowsWindow, Effect::ShowsWindow},
    {WM_RBUTTONDOWN, "right down (516)", Effect::OpensMenu, Effect::OpensMenu},
    {WM_RBUTTONUP, "right up (517)", Effect::Nothing, Effect::Nothing},
    {WM_RBUTTONDBLCLK, "right double-click (518)", Effect::Nothing, Effect::Nothing},
    {WM_MBUTTONDOWN, "middle down (519)", Effect::Nothing, Effect::Nothing},
};

const Fields kStored(kStyleSettingsFieldCount, 0);

TEST(Tray, WhileHiddenOnlyLeftDoubleClickAndRightDownAct) {
    TolvaniRun run(L"tray-hidden");
    run.writeSettings(kStored);
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.hidden());
    for (const TrayCase& c : kTrayEvents) {
        SCOPED_TRACE(c.what);
        switch (c.whileHidden) {
            case Effect::Nothing:
                ASSERT_TRUE(run.trayEvent(c.message)) << "the handler did not return";
                EXPECT_TRUE(run.hidden());
                EXPECT_FALSE(PopupMenuOpen(run.threadId()));
                break;
            case Effect::ShowsWindow:
                ASSERT_TRUE(run.trayEvent(c.message));
                EXPECT_TRUE(e2e::waitUntil([&] { return run.shownNormal(); })) << "not shown";
                run.click(IDC_CANCEL_BUTTON);
                ASSERT_TRUE(e2e::waitUntil([&] { return run.hidden(); }));
                break;
            case Effect::OpensMenu: {
                run.postTrayEvent(c.message);
                HWND menu = WaitForPopupMenu(run.threadId(), 5000);
                ASSERT_NE(menu, nullptr) << "no menu";
                EXPECT_TRUE(run.hidden());
                PressMenuKey(menu, VK_ESCAPE);
                ASSERT_TRUE(WaitMenuClosed(menu));
                EXPECT_TRUE(run.trayEvent(WM_MOUSEMOVE)) << "the handler did not end with the menu";
                break;
            }
        }
    }
    EXPECT_EQ(run.log().size(), kStartCalls) << Describe(run.log());
}

// A shown window behind another program's comes to the front on a click or double
// click of the icon, and the right button opens the menu as when it is hidden.
TEST(Tray, WhileShownAClickBringsTheWindowToTheFrontAndTheRightButtonOpensTheMenu) {
    TolvaniRun run(L"tray-shown");
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(e2e::waitUntil([&] { return run.shownNormal(); }));
    // The window shown at the start takes the foreground; taken late, it would take it
    // back from the other window below.
    ASSERT_TRUE(e2e::settleForeground(run.window())) << "the shown window did not come to the front";
    HWND other = CreateWindowExW(0, L"STATIC", L"another program", WS_POPUP | WS_VISIBLE, 0, 0, 80, 80, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    for (const TrayCase& c : kTrayEvents) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(e2e::takeForeground(other));
        switch (c.whileShown) {
            case Effect::Nothing:
                EXPECT_TRUE(run.trayEvent(c.message)) << "the handler did not return (a menu?)";
                EXPECT_FALSE(PopupMenuOpen(run.threadId()));
                EXPECT_TRUE(run.shownNormal());
                EXPECT_NE(GetForegroundWindow(), run.window()) << "brought to the front";
                break;
            case Effect::ShowsWindow:
                EXPECT_TRUE(run.trayEvent(c.message));
                EXPECT_TRUE(e2e::settleForeground(run.window())) << "not brought to the front";
                EXPECT_TRUE(run.shownNormal());
                break;
            case Effect::OpensMenu: {
                run.postTrayEvent(c.message);
                HWND menu = WaitForPopupMenu(run.threadId(), 5000);
                ASSERT_NE(menu, nullptr) << "no menu";
                PressMenuKey(menu, VK_ESCAPE);
                ASSERT_TRUE(WaitMenuClosed(menu));
                EXPECT_TRUE(run.shownNormal());
                // The menu's owner is made the foreground window before the menu opens.
                EXPECT_TRUE(e2e::settleForeground(run.window())) << "the menu's owner not in front";
                break;
            }
        }
    }
    DestroyWindow(other);
    EXPECT_EQ(run.log().size(), kStartCalls) << Describe(run.log());
}

// A bare point of a page, where a right click opens the same menu without a default.
POINT BarePointOf(HWND page) {
    RECT client;
    GetClientRect(page, &client);
    for (POINT p{client.right - 4, client.bottom - 4}; p.x > 0; p.x -= 8, p.y -= 8)
        if (ChildWindowFromPointEx(page, p, CWP_SKIPINVISIBLE) == page) return p;
    return POINT{-1, -1};
}

// Menus open at the pointer, so both open at the same place, with the pointer on the
// frame's corner and no item under it; other tests leave the pointer anywhere.
bool PointerToTheMiddle() {
    const POINT middle{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2};
    if (!e2e::xdotool("mousemove " + std::to_string(middle.x) + " " + std::to_string(middle.y))) return false;
    return e2e::waitUntil([&] {
        POINT now;
        return GetCursorPos(&now) && now.x == middle.x && now.y == middle.y;
    });
}

TEST(Tray, TheMenuShowsTheSettingsItemBoldAndItsAccessKeyShowsTheWindow) {
    TolvaniRun run(L"tray-menu");
    run.writeSettings(kStored);
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(PointerToTheMiddle());

    run.postTrayEvent(WM_RBUTTONDOWN);
    HWND menu = WaitForPopupMenu(run.threadId(), 5000);
    ASSERT_NE(menu, nullptr);
    const std::vector<int> trayInk = SettledInk(menu, 3);
    PressMenuKey(menu, VK_ESCAPE);
    ASSERT_TRUE(WaitMenuClosed(menu));

    run.postTrayEvent(WM_RBUTTONDOWN);
    menu = WaitForPopupMenu(run.threadId(), 5000);
    ASSERT_NE(menu, nullptr);
    TypeMenuChar(menu, L's');
    ASSERT_TRUE(WaitMenuClosed(menu));
    EXPECT_TRUE(e2e::waitUntil([&] { return run.shownNormal(); })) << "設定(&S)... did not show the window";

    HWND page = run.control(PageId(0));
    const POINT bare = BarePointOf(page);
    ASSERT_GE(bare.x, 0);
    PostMessageW(page, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(bare.x, bare.y));
    menu = WaitForPopupMenu(run.threadId(), 5000);
    ASSERT_NE(menu, nullptr) << "no page menu";
    const std::vector<int> pageInk = SettledInk(menu, 3);
    PressMenuKey(menu, VK_ESCAPE);
    ASSERT_TRUE(WaitMenuClosed(menu));

    // Same items at the same place; only the default item is drawn in another font.
    // (Wine draws this bold Japanese text with a lighter fallback face, so the ink
    // differs but is not always more.)
    ASSERT_EQ(trayInk.size(), pageInk.size()) << testing::PrintToString(trayInk) << testing::PrintToString(pageInk);
    ASSERT_GE(trayInk.size(), 3u);
    EXPECT_NE(trayInk[0], pageInk[0]) << "the first item is drawn as without a default";
    for (size_t i = 1; i < trayInk.size(); ++i)
        EXPECT_EQ(trayInk[i], pageInk[i])
            << "item " << i << testing::PrintToString(trayInk) << testing::PrintToString(pageInk);
}

TEST(Tray, TheIconComesBackWhenTheTaskbarIsCreatedAgain) {
    TolvaniRun run(L"tray-again");
    run.writeSettings(kStored);
    ASSERT_TRUE(run.start());
    ASSERT_EQ(run.trayIconsAdded(), 1);
    RemoveTrayIcon(run.window(), 1);
    ASSERT_TRUE(e2e::waitUntil([&] { return run.trayIconsAdded() == 0; })) << "the icon is not TOLVANI's (ID 1)";

    DWORD_PTR result = 0;
    SendMessageTimeoutW(run.window(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0, SMTO_NORMAL, 10000, &result);
    EXPECT_TRUE(e2e::waitUntil([&] { return run.trayIconsAdded() == 1; })) << "the icon was not added again";
    EXPECT_EQ(run.log().size(), kStartCalls) << Describe(run.log());
}

// Real clicks on the icon in Wine's tray reach the program through the record it
// registered: its window, ID and callback message.
TEST(Tray, RealClicksOnTheIconShowTheWindowAndOpenTheMenu) {
    const std::vector<HWND> iconsBefore = TrayIconWindows();
    TolvaniRun run(L"tray-real");
    run.writeSettings(kStored);
    ASSERT_TRUE(run.start());
    HWND icon = TrayIconAddedSince(iconsBefore);
    ASSERT_NE(icon, nullptr);
    RECT area;
    GetClientRect(icon, &area);

    ASSERT_TRUE(e2e::realMoveTo(icon, e2e::centerOf(area)));
    ASSERT_TRUE(e2e::xdotool("click --repeat 2 --delay 80 1"));
    EXPECT_TRUE(e2e::waitUntil([&] { return run.shownNormal(); })) << "a double-click did not show the window";
    run.click(IDC_CANCEL_BUTTON);
    ASSERT_TRUE(e2e::waitUntil([&] { return run.hidden(); }));

    ASSERT_TRUE(e2e::realMoveTo(icon, e2e::centerOf(area)));
    ASSERT_TRUE(e2e::xdotool("click 3"));
    HWND menu = WaitForPopupMenu(run.threadId(), 5000);
    ASSERT_NE(menu, nullptr) << "a right click did not open the menu";
    PressMenuKey(menu, VK_ESCAPE);
    EXPECT_TRUE(WaitMenuClosed(menu));
}

}  // namespace
