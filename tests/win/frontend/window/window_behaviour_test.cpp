// Page switching, keyboard, the page menu, the link labels and the auto-width rule,
// driven as the user drives them.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <initializer_list>

#include <vector>

#include "form_fixture.h"
#include "resources/resource_ids.h"
#include "window/settings_window.h"
#include "window/window_showing.h"

namespace {

// Counted from 0, as the pages are.
int SelectedTab() { return static_cast<int>(SendMessageW(Ctl(IDC_PAGE_TABS), TCM_GETCURSEL, 0, 0)); }

// Looks at each page's own WS_VISIBLE bit, which, unlike IsWindowVisible, does not depend on
// whether the parent is shown.
void ExpectOnlyPageOfSelectedTab(const char* after) {
    const int selected = SelectedTab();
    for (int i = 0; i < kPageCount; ++i) {
        EXPECT_EQ(HasStyle(Ctl(PageId(i)), WS_VISIBLE), i == selected) << "page " << i << " after " << after;
    }
}

// Goes straight to the window, past the message loop and its dialog keys. The key-up's lParam has
// the two top bits set, for a key that was down and is now released.
void Key(HWND window, UINT key) {
    SendMessageW(window, WM_KEYDOWN, key, 1);
    SendMessageW(window, WM_KEYUP, key, 0xC0000001);
}

// Presses the middle of the tab's rectangle, which the strip gives in its own client coordinates,
// the same that the mouse messages use.
void ClickTab(int index) {
    RECT item;
    SendMessageW(Ctl(IDC_PAGE_TABS), TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    SendMessageW(Ctl(IDC_PAGE_TABS), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(Ctl(IDC_PAGE_TABS), WM_LBUTTONUP, 0, at);
}

// The tab strip changes its selection itself and notifies before and after.
void ShowPage(int index) {
    // TCM_SETCURSEL would move the selection without notifying the parent, and the pages would not
    // follow.
    SendMessageW(Ctl(IDC_PAGE_TABS), TCM_SETCURFOCUS, index, 0);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_EQ(SelectedTab(), index);
}

// A key as the message loop sees it: to the focused control, through the dialog manager.
bool PressThroughLoop(UINT message, WPARAM key) {
    // In the lParam, 1 is the repeat count, and bit 29 of 0x20000001 says that Alt is held, which
    // makes the character an access key.
    MSG msg{GetFocus(), message, key, message == WM_SYSCHAR ? 0x20000001 : 1, GetTickCount(), {0, 0}};
    const bool taken = settings_window::PreTranslate(msg);
    // As in a real loop, a message that PreTranslate has taken must not be dispatched as well. The
    // result tells the caller which of the two happened.
    if (!taken) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return taken;
}

// The tests share one form, so each starts with empty records and ends on the first page. A test
// that changes a control's value and needs it otherwise later has to put it back itself.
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
    SetFocus(Ctl(IDC_PAGE_TABS));
    // Two presses more than there are pages: of twelve presses with ten pages, nine reach index 9
    // and the rest must leave it there, since the arrow does not go round the end.
    for (int i = 0; i < kPageCount + 2; ++i) {
        Key(Ctl(IDC_PAGE_TABS), VK_RIGHT);
        ExpectOnlyPageOfSelectedTab("right arrow");
    }
    EXPECT_EQ(SelectedTab(), kPageCount - 1);
    Key(Ctl(IDC_PAGE_TABS), VK_LEFT);
    ExpectOnlyPageOfSelectedTab("left arrow");
    EXPECT_EQ(SelectedTab(), kPageCount - 2);
    // Takes in both ends, jumps over several pages, and a second click on tab 4 while it is
    // already selected, which must not hide its page.
    for (int tab : {9, 0, 4, 4, 2, 7, 0}) {
        ClickTab(tab);
        EXPECT_EQ(SelectedTab(), tab);
        ExpectOnlyPageOfSelectedTab("a click");
    }
    ShowPage(9);
    ShowPage(0);
    ExpectOnlyPageOfSelectedTab("tab 10 then tab 1");
}

// The keys held as the thread's queue sees them, for the keys pressed through the loop.
void HoldKeys(std::initializer_list<int> keys) {
    // Changes the table that GetKeyState reads for this thread, where 0x80 marks a key as down.
    // Ctrl and Shift are cleared first, so an empty list releases both.
    BYTE state[256];
    GetKeyboardState(state);
    state[VK_CONTROL] = state[VK_SHIFT] = 0;
    for (int key : keys) state[key] = 0x80;
    SetKeyboardState(state);
}

TEST_F(WindowBehaviour, CtrlTabAndCtrlPageKeysStepThroughThePagesRoundTheEnds) {
    // The pages count from 0, so stepping forward from 9 gives 0 and back from 0 gives 9.
    struct Case {
        const char* keys;
        std::initializer_list<int> held;
        WPARAM key;
        int from, to;
    };
    const Case cases[] = {
        {"Ctrl+Tab", {VK_CONTROL}, VK_TAB, 0, 1},
        {"Ctrl+Tab on the last page", {VK_CONTROL}, VK_TAB, 9, 0},
        {"Ctrl+Shift+Tab", {VK_CONTROL, VK_SHIFT}, VK_TAB, 4, 3},
        {"Ctrl+Shift+Tab on the first page", {VK_CONTROL, VK_SHIFT}, VK_TAB, 0, 9},
        {"Ctrl+PageDown", {VK_CONTROL}, VK_NEXT, 2, 3},
        {"Ctrl+PageUp", {VK_CONTROL}, VK_PRIOR, 2, 1},
        {"Ctrl+PageUp on the first page", {VK_CONTROL}, VK_PRIOR, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        ShowPage(c.from);
        // From a control of the page where it has one: the focus must not stay on the
        // hidden page.
        HWND first = GetNextDlgTabItem(Ctl(PageId(c.from)), nullptr, FALSE);
        // A page without a tab stop, such as the last one, gives null or a window outside it; the
        // focus then starts on the tab strip.
        SetFocus(first != nullptr && IsChild(Ctl(PageId(c.from)), first) ? first : Ctl(IDC_PAGE_TABS));
        HoldKeys(c.held);
        EXPECT_TRUE(PressThroughLoop(WM_KEYDOWN, c.key));
        // Released before the checks, so that the plain Tab further down is not taken for
        // Ctrl+Tab.
        HoldKeys({});
        EXPECT_EQ(SelectedTab(), c.to);
        ExpectOnlyPageOfSelectedTab(c.keys);
        EXPECT_FALSE(IsChild(Ctl(PageId(c.from)), GetFocus()));
    }
    // Without Ctrl, Tab still moves the focus and PageDown does not change the page.
    ShowPage(0);
    SetFocus(Ctl(IDC_PAGE_TABS));
    PressThroughLoop(WM_KEYDOWN, VK_TAB);
    EXPECT_EQ(SelectedTab(), 0);
    EXPECT_NE(GetFocus(), Ctl(IDC_PAGE_TABS));
}

// Wine's strip takes the focus on a click; Windows' does not, so change it without.
TEST_F(WindowBehaviour, ChangingTheTabTakesTheFocusOffTheOldPage) {
    SetFocus(Ctl(IDC_TREE_VIEW_ON));
    ShowPage(3);
    EXPECT_TRUE(IsWindowVisible(GetFocus()));
    EXPECT_FALSE(IsChild(Ctl(PageId(0)), GetFocus()));
}

TEST_F(WindowBehaviour, HiddenControlsStayHidden) {
    // Visiting every page first would bring these controls out if switching showed a page's
    // children one by one.
    for (int i = 0; i < kPageCount; ++i) ShowPage(i);
    ShowPage(2);
    EXPECT_FALSE(HasStyle(Ctl(IDC_LV_SUB_ITEM_IMAGES), WS_VISIBLE));
    EXPECT_FALSE(HasStyle(Ctl(IDC_LV_CLEAR_TEXT_BACK), WS_VISIBLE));
    EXPECT_TRUE(IsWindowVisible(Ctl(IDC_LV_GRID_LINES)));
}

// Pumps until nothing of the window waits to be painted; false if that never comes.
bool PumpUntilPainted() {
    for (DWORD start = GetTickCount(); GetTickCount() - start < 5000;) {
        Pump(5);
        if ((GetQueueStatus(QS_PAINT) & QS_PAINT) == 0) return true;
    }
    return false;
}

// A point inside the frame that none of its controls covers: above its lower edge,
// right of its left one (the sample fills the frame's right side down to its edge).
COLORREF FrameInsideColour(ControlId frame) {
    RECT client;
    GetClientRect(Ctl(frame), &client);
    HDC dc = GetDC(Ctl(frame));
    const COLORREF colour = GetPixel(dc, client.left + 12, client.bottom - 12);
    ReleaseDC(Ctl(frame), dc);
    return colour;
}

// Hidden as キャンセル hides it and shown again on the page with the frames.
TEST_F(WindowBehaviour, FramesPaintTheFaceWhenTheWindowIsShownAgainOnTheirPage) {
    ShowPage(4);
    ASSERT_TRUE(PumpUntilPainted());
    settings_window::Minimize();
    ASSERT_FALSE(IsWindowVisible(Form()));
    settings_window::ShowSettingsWindow();
    ASSERT_TRUE(IsWindowVisible(Form()));
    ASSERT_TRUE(PumpUntilPainted());
    for (ControlId frame : {IDC_TC_TAB_FRAME, IDC_TC_BUTTONS_FRAME}) {
        EXPECT_EQ(FrameInsideColour(frame), GetSysColor(COLOR_BTNFACE)) << "frame " << frame;
    }
}

// Presses Tab until the focus is back at the start, whose id is therefore the last in the list.
// The limit of 20 ends a round that never comes back; the longest one expected here has 17 stops.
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
        {0,
         {IDC_TREE_VIEW_ON, IDC_LIST_VIEW_ON, IDC_TOOL_BAR_ON, IDC_TAB_ON, IDC_HEADER_ON, IDC_PROGRESS_BAR_ON,
          IDC_TRACK_BAR_ON, IDC_SINGLE_CLICK, IDC_CLEAR_AT_EXIT, IDC_LANGUAGE, IDC_OK_BUTTON, IDC_CANCEL_BUTTON,
          IDC_APPLY_BUTTON, IDC_HELP_BUTTON, IDC_PAGE_TABS}},
        {4,
         {IDC_TC_HOT_TRACK, IDC_TC_PLACE, IDC_TC_FLAT_BUTTONS, IDC_TC_FLAT_SEPARATORS, IDC_OK_BUTTON, IDC_CANCEL_BUTTON,
          IDC_APPLY_BUTTON, IDC_HELP_BUTTON, IDC_PAGE_TABS}},
        {9, {IDC_OK_BUTTON, IDC_CANCEL_BUTTON, IDC_APPLY_BUTTON, IDC_HELP_BUTTON, IDC_PAGE_TABS}},
    };
    for (const Case& c : cases) {
        ShowPage(c.page);
        EXPECT_EQ(TabCycleFrom(IDC_PAGE_TABS), c.cycle) << "page " << c.page;
    }
    ShowPage(2);
    settings_window::SetControlValue(IDC_LV_AUTO_WIDTH, 1);
    const std::vector<int> listPage = TabCycleFrom(IDC_PAGE_TABS);
    const std::vector<int> want = {
        IDC_LV_GRID_LINES,      IDC_LV_TRACK_SELECT,       IDC_LV_CHECK_BOXES,        IDC_LV_HEADER_DRAG_DROP,
        IDC_LV_FULL_ROW_SELECT, IDC_LV_ONE_CLICK_ACTIVATE, IDC_LV_TWO_CLICK_ACTIVATE, IDC_LV_UNDERLINE_HOT,
        IDC_LV_UNDERLINE_COLD,  IDC_LV_FLAT_SCROLL_BARS,   IDC_LV_AUTO_WIDTH,         IDC_LV_WIDTH_FROM_ITEMS,
        IDC_OK_BUTTON,          IDC_CANCEL_BUTTON,         IDC_APPLY_BUTTON,          IDC_HELP_BUTTON,
        IDC_PAGE_TABS};
    EXPECT_EQ(listPage, want);
    settings_window::SetControlValue(IDC_LV_AUTO_WIDTH, 0);
}

TEST_F(WindowBehaviour, AccessKeysReachOnlyWhatIsShown) {
    ShowPage(4);
    SetFocus(Ctl(IDC_TC_HOT_TRACK));
    // A label cannot take the focus, so the dialog manager passes its access key on to the control
    // after it.
    EXPECT_TRUE(PressThroughLoop(WM_SYSCHAR, 'l'));
    EXPECT_EQ(GetFocus(), Ctl(IDC_TC_PLACE)) << "the label hands its key to the list";

    ShowPage(2);
    SetFocus(Ctl(IDC_LV_GRID_LINES));
    const int textBack = settings_window::GetControlValue(IDC_LV_CLEAR_TEXT_BACK);
    PressThroughLoop(WM_SYSCHAR, 'p');
    EXPECT_EQ(settings_window::GetControlValue(IDC_LV_CLEAR_TEXT_BACK), textBack) << "hidden box";
    const int grid = settings_window::GetControlValue(IDC_LV_GRID_LINES);
    PressThroughLoop(WM_SYSCHAR, 'g');
    EXPECT_NE(settings_window::GetControlValue(IDC_LV_GRID_LINES), grid);
    // The second press undoes the first, leaving the box as the test found it.
    PressThroughLoop(WM_SYSCHAR, 'g');

    ShowPage(1);
    SetFocus(Ctl(IDC_TV_CHECK_BOXES));
    // This box is on the first page while the second is shown, so its access key must not reach
    // it.
    const int treeFlag = settings_window::GetControlValue(IDC_TREE_VIEW_ON);
    PressThroughLoop(WM_SYSCHAR, 't');
    EXPECT_EQ(settings_window::GetControlValue(IDC_TREE_VIEW_ON), treeFlag) << "box on a hidden page";

    // The keys pressed so far may have recorded commands of their own; only the one from Alt+A is
    // to be compared.
    RecordedCommands().clear();
    PressThroughLoop(WM_SYSCHAR, 'a');
    EXPECT_EQ(RecordedCommands(), std::vector<int>{IDC_APPLY_BUTTON});
}

TEST_F(WindowBehaviour, EnterPressesOkUnlessAnotherButtonHasTheFocusEscCancels) {
    struct Case {
        ControlId focus;
        WPARAM key;
        int command;
    };
    const Case cases[] = {
        {IDC_TREE_VIEW_ON, VK_RETURN, IDC_OK_BUTTON},     {IDC_PAGE_TABS, VK_RETURN, IDC_OK_BUTTON},
        {IDC_OK_BUTTON, VK_RETURN, IDC_OK_BUTTON},        {IDC_APPLY_BUTTON, VK_RETURN, IDC_APPLY_BUTTON},
        {IDC_HELP_BUTTON, VK_RETURN, IDC_HELP_BUTTON},    {IDC_CANCEL_BUTTON, VK_RETURN, IDC_CANCEL_BUTTON},
        {IDC_TREE_VIEW_ON, VK_ESCAPE, IDC_CANCEL_BUTTON}, {IDC_APPLY_BUTTON, VK_ESCAPE, IDC_CANCEL_BUTTON},
    };
    for (const Case& c : cases) {
        SetFocus(Ctl(c.focus));
        RecordedCommands().clear();
        PressThroughLoop(WM_KEYDOWN, c.key);
        Pump();
        EXPECT_EQ(RecordedCommands(), std::vector<int>{c.command}) << "focus " << c.focus << " key " << c.key;
    }
    EXPECT_EQ(LOWORD(SendMessageW(Form(), DM_GETDEFID, 0, 0)), IDC_OK_BUTTON);
}

// A real press of a mouse button at a point of a page.
void PressAt(ControlId page, POINT onPage, DWORD down, DWORD up) {
    // The system itself decides which window is under the cursor, so hidden and disabled controls
    // are treated as for a user, which a sent message would not show. It moves the real cursor and
    // needs the form to be uncovered at that point.
    ClientToScreen(Ctl(page), &onPage);
    SetCursorPos(onPage.x, onPage.y);
    Pump(20);
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = down;
    input[1].mi.dwFlags = up;
    SendInput(2, input, sizeof input[0]);
    // SendInput only queues the events, so messages have to be pumped before the effect can be
    // checked.
    Pump(150);
}

void RightPressAt(ControlId page, POINT onPage) { PressAt(page, onPage, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP); }

// In the parent's coordinates, which is what PressAt expects when the parent is the page that is
// passed to it.
POINT CentreOf(ControlId id) {
    const RECT r = RectOnParent(Ctl(id));
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

TEST_F(WindowBehaviour, RightPressOnTheBarePageShowsTheMenuWithoutDefault) {
    // One point serves all the pages, so it must stay clear of visible controls on each of them if
    // the layout changes.
    const POINT bare{396, 268};
    for (int i = 0; i < kPageCount; ++i) {
        ShowPage(i);
        RecordedPopups() = PopupSeen{};
        RightPressAt(PageId(i), bare);
        EXPECT_EQ(RecordedPopups().count, 1) << "page " << i;
        // -1 is what Windows reports for a menu that has no default item.
        EXPECT_EQ(RecordedPopups().defaultItem, static_cast<UINT>(-1)) << "page " << i;
    }
    ShowPage(2);
    RecordedPopups() = PopupSeen{};
    // The system passes over a hidden window when it looks for the one under the cursor, so this
    // press lands on the page itself.
    RightPressAt(PageId(2), CentreOf(IDC_LV_CLEAR_TEXT_BACK));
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
        {0, IDC_TREE_VIEW_ON, {0, 0}},      {2, IDC_LV_WIDTH_FROM_ITEMS, {0, 0}},
        {4, IDC_TC_PLACE_LABEL, {0, 0}},    {4, IDC_TC_TAB_FRAME, {120, 30}},
        {4, IDC_TC_PLACE, {0, 0}},          {9, IDC_ABOUT_ICON, {0, 0}},
        {9, IDC_HOME_PAGE_CAPTION, {0, 0}}, {9, IDC_HOME_PAGE_LINK, {0, 0}},
        {9, IDC_ABOUT_DESCRIPTION, {0, 0}},
    };
    settings_window::SetControlValue(IDC_LV_AUTO_WIDTH, 0);  // a disabled option is still a control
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
    // The header option is chosen before the box is turned on, so the later check can tell that
    // greying the options keeps the choice.
    settings_window::SetControlValue(IDC_LV_WIDTH_FROM_ITEMS, 0);
    settings_window::SetControlValue(IDC_LV_WIDTH_FROM_HEADER, 1);
    settings_window::SetControlValue(IDC_LV_AUTO_WIDTH, 1);
    EXPECT_TRUE(IsWindowEnabled(Ctl(IDC_LV_WIDTH_FROM_ITEMS)));
    EXPECT_TRUE(IsWindowEnabled(Ctl(IDC_LV_WIDTH_FROM_HEADER)));
    // BM_CLICK toggles the box and notifies the parent, whereas SetControlValue above sets a
    // value; the options have to follow either way.
    SendMessageW(Ctl(IDC_LV_AUTO_WIDTH), BM_CLICK, 0, 0);  // as a click does
    EXPECT_EQ(settings_window::GetControlValue(IDC_LV_AUTO_WIDTH), 0);
    EXPECT_FALSE(IsWindowEnabled(Ctl(IDC_LV_WIDTH_FROM_ITEMS)));
    EXPECT_FALSE(IsWindowEnabled(Ctl(IDC_LV_WIDTH_FROM_HEADER)));
    EXPECT_EQ(settings_window::GetControlValue(IDC_LV_WIDTH_FROM_HEADER), 1) << "greyed out, still selected";
    SendMessageW(Ctl(IDC_LV_AUTO_WIDTH), BM_CLICK, 0, 0);
    EXPECT_TRUE(IsWindowEnabled(Ctl(IDC_LV_WIDTH_FROM_ITEMS)));
    EXPECT_TRUE(IsWindowEnabled(Ctl(IDC_LV_WIDTH_FROM_HEADER)));
    // Choosing one option must clear the other, which held the choice until now.
    SendMessageW(Ctl(IDC_LV_WIDTH_FROM_ITEMS), BM_CLICK, 0, 0);
    EXPECT_EQ(settings_window::GetControlValue(IDC_LV_WIDTH_FROM_ITEMS), 1);
    EXPECT_EQ(settings_window::GetControlValue(IDC_LV_WIDTH_FROM_HEADER), 0) << "one group";
    settings_window::SetControlValue(IDC_LV_AUTO_WIDTH, 0);
    EXPECT_FALSE(IsWindowEnabled(Ctl(IDC_LV_WIDTH_FROM_ITEMS)));
}

TEST_F(WindowBehaviour, LinkLabelsLookAndPointLikeLinks) {
    ShowPage(9);
    HWND page = Ctl(PageId(9));
    HCURSOR hand = LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDC_LINK_HAND));
    for (ControlId link : {IDC_HOME_PAGE_LINK, IDC_MAIL_LINK}) {
        SetCursor(nullptr);
        EXPECT_TRUE(
            SendMessageW(page, WM_SETCURSOR, reinterpret_cast<WPARAM>(Ctl(link)), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
        EXPECT_EQ(GetCursor(), hand) << link;
    }
    SetCursor(nullptr);
    SendMessageW(page, WM_SETCURSOR, reinterpret_cast<WPARAM>(Ctl(IDC_HOME_PAGE_CAPTION)),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_NE(GetCursor(), hand);

    struct Case {
        ControlId id;
        COLORREF text;
    };
    HDC dc = CreateCompatibleDC(nullptr);
    const COLORREF unset = RGB(1, 2, 3);
    const Case cases[] = {{IDC_HOME_PAGE_LINK, RGB(0, 0, 255)},
                          {IDC_MAIL_LINK, RGB(0, 0, 255)},
                          {IDC_HOME_PAGE_CAPTION, unset},
                          {IDC_ABOUT_NAME, unset}};
    for (const Case& c : cases) {
        SetTextColor(dc, unset);
        SetBkMode(dc, OPAQUE);
        EXPECT_NE(
            SendMessageW(page, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(Ctl(c.id))),
            0);
        EXPECT_EQ(GetTextColor(dc), c.text) << c.id;
        EXPECT_EQ(GetBkMode(dc), TRANSPARENT) << c.id;
    }
    DeleteDC(dc);
    RecordedCommands().clear();
    SendMessageW(Ctl(IDC_HOME_PAGE_LINK), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageW(Ctl(IDC_HOME_PAGE_LINK), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(RecordedCommands(), std::vector<int>{IDC_HOME_PAGE_LINK});
}

}  // namespace
