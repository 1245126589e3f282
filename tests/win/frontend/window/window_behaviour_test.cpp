// Page switching, keyboard, the page menu, the link labels and the auto-width rule,
// driven as the user drives them.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <vector>

#include "form_fixture.h"
#include "resources/resource_ids.h"
#include "window/settings_window.h"

namespace {

int SelectedTab() { return static_cast<int>(SendMessageW(Ctl(tabSetting), TCM_GETCURSEL, 0, 0)); }

void ExpectOnlyPageOfSelectedTab(const char* after) {
    const int selected = SelectedTab();
    for (int i = 0; i < kPageCount; ++i) {
        EXPECT_EQ(HasStyle(Ctl(PageId(i)), WS_VISIBLE), i == selected) << "page " << i << " after " << after;
    }
}

void Key(HWND window, UINT key) {
    SendMessageW(window, WM_KEYDOWN, key, 1);
    SendMessageW(window, WM_KEYUP, key, 0xC0000001);
}

void ClickTab(int index) {
    RECT item;
    SendMessageW(Ctl(tabSetting), TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    SendMessageW(Ctl(tabSetting), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(Ctl(tabSetting), WM_LBUTTONUP, 0, at);
}

// The tab strip changes its selection itself and notifies before and after.
void ShowPage(int index) {
    SendMessageW(Ctl(tabSetting), TCM_SETCURFOCUS, index, 0);
    ASSERT_EQ(SelectedTab(), index);
}

// A key as the message loop sees it: to the focused control, through the dialog manager.
bool PressThroughLoop(UINT message, WPARAM key) {
    MSG msg{GetFocus(), message, key, message == WM_SYSCHAR ? 0x20000001 : 1, GetTickCount(), {0, 0}};
    const bool taken = frmMain::PreTranslate(msg);
    if (!taken) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return taken;
}

class WindowBehaviour : public ::testing::Test {
protected:
    void SetUp() override {
        SetForegroundWindow(Form());
        Pump();
        RecordedCommands().clear();
        RecordedPopups() = PopupSeen{};
    }
    void TearDown() override { ShowPage(0); }
};

TEST_F(WindowBehaviour, ExactlyOnePageAfterAnySequenceOfTabChanges) {
    SetFocus(Ctl(tabSetting));
    for (int i = 0; i < kPageCount + 2; ++i) {
        Key(Ctl(tabSetting), VK_RIGHT);
        ExpectOnlyPageOfSelectedTab("right arrow");
    }
    EXPECT_EQ(SelectedTab(), kPageCount - 1);
    Key(Ctl(tabSetting), VK_LEFT);
    ExpectOnlyPageOfSelectedTab("left arrow");
    EXPECT_EQ(SelectedTab(), kPageCount - 2);
    for (int tab : {9, 0, 4, 4, 2, 7, 0}) {
        ClickTab(tab);
        EXPECT_EQ(SelectedTab(), tab);
        ExpectOnlyPageOfSelectedTab("a click");
    }
    ShowPage(9);
    ShowPage(0);
    ExpectOnlyPageOfSelectedTab("tab 10 then tab 1");
}

// Wine's strip takes the focus on a click; Windows' does not, so change it without.
TEST_F(WindowBehaviour, ChangingTheTabTakesTheFocusOffTheOldPage) {
    SetFocus(Ctl(chkTVFlag));
    ShowPage(3);
    EXPECT_TRUE(IsWindowVisible(GetFocus()));
    EXPECT_FALSE(IsChild(Ctl(PageId(0)), GetFocus()));
}

TEST_F(WindowBehaviour, HiddenControlsStayHidden) {
    for (int i = 0; i < kPageCount; ++i) ShowPage(i);
    ShowPage(2);
    EXPECT_FALSE(HasStyle(Ctl(chkLVSubItemImages), WS_VISIBLE));
    EXPECT_FALSE(HasStyle(Ctl(chkLVTextBack), WS_VISIBLE));
    EXPECT_TRUE(IsWindowVisible(Ctl(chkLVGridLines)));
}

std::vector<int> TabCycleFrom(ControlId start) {
    SetFocus(Ctl(start));
    std::vector<int> order;
    for (int i = 0; i < 20; ++i) {
        PressThroughLoop(WM_KEYDOWN, VK_TAB);
        const int id = GetDlgCtrlID(GetFocus());
        order.push_back(id);
        if (id == start) break;
    }
    return order;
}

TEST_F(WindowBehaviour, TabKeyGoesStripPageButtonsStrip) {
    struct Case {
        int page;
        std::vector<int> cycle;
    };
    const Case cases[] = {
        {0, {chkTVFlag, chkLVFlag, chkTBFlag, chkTCFlag, chkHDFlag, chkPBFlag, chkTRFlag, chkSingleClk,
             chkExitFlag, cmdExit, cmdCancel, cmdUpdate, cmdHelp, tabSetting}},
        {4, {chkTCHotTrack, cboLocate, chkTCFlatButtons, chkTCFlatSeparators, cmdExit, cmdCancel, cmdUpdate,
             cmdHelp, tabSetting}},
        {9, {cmdExit, cmdCancel, cmdUpdate, cmdHelp, tabSetting}},
    };
    for (const Case& c : cases) {
        ShowPage(c.page);
        EXPECT_EQ(TabCycleFrom(tabSetting), c.cycle) << "page " << c.page;
    }
    ShowPage(2);
    frmMain::SetControlValue(chkLVAutoWidth, 1);
    const std::vector<int> listPage = TabCycleFrom(tabSetting);
    const std::vector<int> want = {chkLVGridLines, chkLVTrackSelect, chkLVCheckBoxes, chkLVHeaderDragDrop,
                                   chkLVFullRowSelect, chkLVOneClickActive, chkLVTwoClickActive,
                                   chkLVUnderlineHot, chkLVUnderlineCold, chkLVFlatSB, chkLVAutoWidth,
                                   optLVAutoSize, cmdExit, cmdCancel, cmdUpdate, cmdHelp, tabSetting};
    EXPECT_EQ(listPage, want);
    frmMain::SetControlValue(chkLVAutoWidth, 0);
}

TEST_F(WindowBehaviour, AccessKeysReachOnlyWhatIsShown) {
    ShowPage(4);
    SetFocus(Ctl(chkTCHotTrack));
    EXPECT_TRUE(PressThroughLoop(WM_SYSCHAR, 'l'));
    EXPECT_EQ(GetFocus(), Ctl(cboLocate)) << "the label hands its key to the list";

    ShowPage(2);
    SetFocus(Ctl(chkLVGridLines));
    const int textBack = frmMain::GetControlValue(chkLVTextBack);
    PressThroughLoop(WM_SYSCHAR, 'p');
    EXPECT_EQ(frmMain::GetControlValue(chkLVTextBack), textBack) << "hidden box";
    const int grid = frmMain::GetControlValue(chkLVGridLines);
    PressThroughLoop(WM_SYSCHAR, 'g');
    EXPECT_NE(frmMain::GetControlValue(chkLVGridLines), grid);
    PressThroughLoop(WM_SYSCHAR, 'g');

    ShowPage(1);
    SetFocus(Ctl(chkTVCheckBoxes));
    const int treeFlag = frmMain::GetControlValue(chkTVFlag);
    PressThroughLoop(WM_SYSCHAR, 't');
    EXPECT_EQ(frmMain::GetControlValue(chkTVFlag), treeFlag) << "box on a hidden page";

    RecordedCommands().clear();
    PressThroughLoop(WM_SYSCHAR, 'a');
    EXPECT_EQ(RecordedCommands(), std::vector<int>{cmdUpdate});
}

TEST_F(WindowBehaviour, EnterPressesOkUnlessAnotherButtonHasTheFocusEscCancels) {
    struct Case {
        ControlId focus;
        WPARAM key;
        int command;
    };
    const Case cases[] = {
        {chkTVFlag, VK_RETURN, cmdExit},     {tabSetting, VK_RETURN, cmdExit}, {cmdExit, VK_RETURN, cmdExit},
        {cmdUpdate, VK_RETURN, cmdUpdate},   {cmdHelp, VK_RETURN, cmdHelp},    {cmdCancel, VK_RETURN, cmdCancel},
        {chkTVFlag, VK_ESCAPE, cmdCancel},   {cmdUpdate, VK_ESCAPE, cmdCancel},
    };
    for (const Case& c : cases) {
        SetFocus(Ctl(c.focus));
        RecordedCommands().clear();
        PressThroughLoop(WM_KEYDOWN, c.key);
        Pump();
        EXPECT_EQ(RecordedCommands(), std::vector<int>{c.command}) << "focus " << c.focus << " key " << c.key;
    }
    EXPECT_EQ(LOWORD(SendMessageW(Form(), DM_GETDEFID, 0, 0)), cmdExit);
}

// A real press of a mouse button at a point of a page.
void PressAt(ControlId page, POINT onPage, DWORD down, DWORD up) {
    ClientToScreen(Ctl(page), &onPage);
    SetCursorPos(onPage.x, onPage.y);
    Pump(20);
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = down;
    input[1].mi.dwFlags = up;
    SendInput(2, input, sizeof input[0]);
    Pump(150);
}

void RightPressAt(ControlId page, POINT onPage) { PressAt(page, onPage, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP); }

POINT CentreOf(ControlId id) {
    const RECT r = RectOnParent(Ctl(id));
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

TEST_F(WindowBehaviour, RightPressOnTheBarePageShowsTheMenuWithoutDefault) {
    const POINT bare{396, 268};
    for (int i = 0; i < kPageCount; ++i) {
        ShowPage(i);
        RecordedPopups() = PopupSeen{};
        RightPressAt(PageId(i), bare);
        EXPECT_EQ(RecordedPopups().count, 1) << "page " << i;
        EXPECT_EQ(RecordedPopups().defaultItem, static_cast<UINT>(-1)) << "page " << i;
    }
    ShowPage(2);
    RecordedPopups() = PopupSeen{};
    RightPressAt(PageId(2), CentreOf(chkLVTextBack));
    EXPECT_EQ(RecordedPopups().count, 1) << "a hidden control is bare page";
    RecordedPopups() = PopupSeen{};
    PressAt(PageId(2), bare, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    PressAt(PageId(2), bare, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP);
    EXPECT_EQ(RecordedPopups().count, 0) << "left and middle buttons";
}

TEST_F(WindowBehaviour, RightPressOverAControlShowsNoMenu) {
    struct Case {
        int page;
        ControlId control;
        POINT offset;  // from the control's centre
    };
    const Case cases[] = {
        {0, chkTVFlag, {0, 0}},      {2, optLVAutoSize, {0, 0}},  {4, lblLocate, {0, 0}},
        {4, frmTab, {120, 30}},      {4, cboLocate, {0, 0}},      {9, imgIcon, {0, 0}},
        {9, lblHPItem, {0, 0}},      {9, lblHomePage, {0, 0}},    {9, lblDescription, {0, 0}},
    };
    frmMain::SetControlValue(chkLVAutoWidth, 0);  // a disabled option is still a control
    for (const Case& c : cases) {
        ShowPage(c.page);
        RecordedPopups() = PopupSeen{};
        POINT at = CentreOf(c.control);
        at.x += c.offset.x;
        at.y += c.offset.y;
        RightPressAt(PageId(c.page), at);
        EXPECT_EQ(RecordedPopups().count, 0) << "control " << c.control;
    }
}

TEST_F(WindowBehaviour, AutoWidthBoxEnablesItsOptions) {
    ShowPage(2);
    frmMain::SetControlValue(optLVAutoSize, 0);
    frmMain::SetControlValue(optLVAutoUseHeader, 1);
    frmMain::SetControlValue(chkLVAutoWidth, 1);
    EXPECT_TRUE(IsWindowEnabled(Ctl(optLVAutoSize)));
    EXPECT_TRUE(IsWindowEnabled(Ctl(optLVAutoUseHeader)));
    SendMessageW(Ctl(chkLVAutoWidth), BM_CLICK, 0, 0);  // as a click does
    EXPECT_EQ(frmMain::GetControlValue(chkLVAutoWidth), 0);
    EXPECT_FALSE(IsWindowEnabled(Ctl(optLVAutoSize)));
    EXPECT_FALSE(IsWindowEnabled(Ctl(optLVAutoUseHeader)));
    EXPECT_EQ(frmMain::GetControlValue(optLVAutoUseHeader), 1) << "greyed out, still selected";
    SendMessageW(Ctl(chkLVAutoWidth), BM_CLICK, 0, 0);
    EXPECT_TRUE(IsWindowEnabled(Ctl(optLVAutoSize)));
    EXPECT_TRUE(IsWindowEnabled(Ctl(optLVAutoUseHeader)));
    SendMessageW(Ctl(optLVAutoSize), BM_CLICK, 0, 0);
    EXPECT_EQ(frmMain::GetControlValue(optLVAutoSize), 1);
    EXPECT_EQ(frmMain::GetControlValue(optLVAutoUseHeader), 0) << "one group";
    frmMain::SetControlValue(chkLVAutoWidth, 0);
    EXPECT_FALSE(IsWindowEnabled(Ctl(optLVAutoSize)));
}

TEST_F(WindowBehaviour, LinkLabelsLookAndPointLikeLinks) {
    ShowPage(9);
    HWND page = Ctl(PageId(9));
    HCURSOR hand = LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDC_LINK_HAND));
    for (ControlId link : {lblHomePage, lblEmail}) {
        SetCursor(nullptr);
        EXPECT_TRUE(SendMessageW(page, WM_SETCURSOR, reinterpret_cast<WPARAM>(Ctl(link)),
                                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
        EXPECT_EQ(GetCursor(), hand) << link;
    }
    SetCursor(nullptr);
    SendMessageW(page, WM_SETCURSOR, reinterpret_cast<WPARAM>(Ctl(lblHPItem)), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_NE(GetCursor(), hand);

    struct Case {
        ControlId id;
        COLORREF text;
    };
    HDC dc = CreateCompatibleDC(nullptr);
    const COLORREF unset = RGB(1, 2, 3);
    const Case cases[] = {{lblHomePage, RGB(0, 0, 255)}, {lblEmail, RGB(0, 0, 255)}, {lblHPItem, unset},
                          {lblApplication, unset}};
    for (const Case& c : cases) {
        SetTextColor(dc, unset);
        SetBkMode(dc, OPAQUE);
        EXPECT_NE(SendMessageW(page, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                               reinterpret_cast<LPARAM>(Ctl(c.id))),
                  0);
        EXPECT_EQ(GetTextColor(dc), c.text) << c.id;
        EXPECT_EQ(GetBkMode(dc), TRANSPARENT) << c.id;
    }
    DeleteDC(dc);
    RecordedCommands().clear();
    SendMessageW(Ctl(lblHomePage), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageW(Ctl(lblHomePage), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(RecordedCommands(), std::vector<int>{lblHomePage});
}

}  // namespace
