// The settings window's procedures: page switching, the page menu, colours, cursor,
// keyboard focus and the auto-width rule. Commands and events go to the program.
#include "window/settings_window.h"

#include <commctrl.h>

#include "ground/twips.h"
#include "resources/resource_ids.h"
#include "tray/tray_notify.h"
#include "window/about_page.h"
#include "window/samples.h"
#include "window/window_build.h"
#include "window/window_layout.h"
#include "window/window_parts.h"
#include "window/window_showing.h"
#include "window/window_state.h"

namespace settings_window {

const wchar_t kMainClassName[] = L"TolvaniSettingsWindow";
const wchar_t kPageClassName[] = L"TolvaniSettingsPage";

namespace {

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PageWindowProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr COLORREF kLinkColour = RGB(0, 0, 255);
// Past the tray's callback (WM_APP + 1).
constexpr UINT kMakeTheRestMessage = WM_APP + 2;

void RegisterClasses(HINSTANCE instance) {
    HICON smallIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_PROGRAM), IMAGE_ICON,
                                                    GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    RegisterDialogClass(instance, kMainClassName, MainWindowProc, LoadIconW(instance, MAKEINTRESOURCEW(IDI_PROGRAM)),
                        smallIcon);
    RegisterDialogClass(instance, kPageClassName, PageWindowProc);
}

SIZE WindowSizeForClient(ScreenDpi dpi) {
    RECT rect{0, 0, TwipsToPixels(kClientWidthTwips, dpi.x), TwipsToPixels(kClientHeightTwips, dpi.y)};
    AdjustWindowRectEx(&rect, kWindowStyle, FALSE, 0);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

LayoutKind LayoutKindOf(ControlId id) {
    const ControlRow* row = FindControlRow(id);
    return row != nullptr ? row->kind : LayoutKind::Label;
}

void ShowPageOfSelectedTab(int showCommand) {
    const int tab = static_cast<int>(SendMessageW(Control(IDC_PAGE_TABS), TCM_GETCURSEL, 0, 0));
    if (tab >= 0 && tab < kPageCount) ShowWindow(Control(PageId(tab)), showCommand);
}

// A click on a tab leaves the focus where it was; it must not stay on a hidden page.
void TakeFocusFromSelectedPage() {
    const int tab = static_cast<int>(SendMessageW(Control(IDC_PAGE_TABS), TCM_GETCURSEL, 0, 0));
    if (tab >= 0 && tab < kPageCount && IsChild(Control(PageId(tab)), GetFocus())) SetFocus(Control(IDC_PAGE_TABS));
}

// Ctrl+Tab and Ctrl+PageDown step to the next page, Ctrl+Shift+Tab and Ctrl+PageUp to
// the previous, round the end, as in every tabbed dialog; 0 for other keys.
int PageStepOf(const MSG& msg) {
    if (msg.message != WM_KEYDOWN || (GetKeyState(VK_CONTROL) & 0x8000) == 0) return 0;
    switch (msg.wParam) {
        case VK_TAB: return (GetKeyState(VK_SHIFT) & 0x8000) != 0 ? -1 : 1;
        case VK_NEXT: return 1;
        case VK_PRIOR: return -1;
        default: return 0;
    }
}

// TCM_SETCURSEL notifies no one, so the page changes as a click would change it.
void StepPage(int step) {
    HWND tabs = Control(IDC_PAGE_TABS);
    const int tab = static_cast<int>(SendMessageW(tabs, TCM_GETCURSEL, 0, 0));
    TakeFocusFromSelectedPage();
    ShowPageOfSelectedTab(SW_HIDE);
    SendMessageW(tabs, TCM_SETCURSEL, (tab + step + kPageCount) % kPageCount, 0);
    ShowPageOfSelectedTab(SW_SHOW);
}

LRESULT OnNotify(const NMHDR& header) {
    if (header.idFrom != IDC_PAGE_TABS) return 0;
    // The change is never refused; the old tab is still selected while it is asked.
    if (header.code == static_cast<UINT>(TCN_SELCHANGING)) {
        TakeFocusFromSelectedPage();
        ShowPageOfSelectedTab(SW_HIDE);
    } else if (header.code == static_cast<UINT>(TCN_SELCHANGE)) {
        ShowPageOfSelectedTab(SW_SHOW);
    }
    return 0;
}

LRESULT OnColourStatic(HDC dc, HWND control) {
    const LayoutKind kind = LayoutKindOf(static_cast<ControlId>(GetDlgCtrlID(control)));
    if (kind == LayoutKind::Label || kind == LayoutKind::LinkLabel) SetBkMode(dc, TRANSPARENT);
    if (kind == LayoutKind::LinkLabel) SetTextColor(dc, kLinkColour);
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

void OnCommand(WPARAM wParam, LPARAM lParam) {
    const auto id = static_cast<ControlId>(LOWORD(wParam));
    const UINT code = HIWORD(wParam);
    if (lParam != 0 && LayoutKindOf(id) == LayoutKind::CommandButton) FollowDefaultLook(State().dialog, wParam, lParam);
    if (code != BN_CLICKED) return;  // also STN_CLICKED and menu commands
    if (id == IDC_LV_AUTO_WIDTH) UpdateAutoWidthOptions();
    State().events.command(id);
}

// A radio button loses its tab stop when unselected; with neither selected the
// pair would drop out of the keyboard order.
void KeepOptionsReachable() {
    if (GetControlValue(IDC_LV_WIDTH_FROM_ITEMS) == 1 || GetControlValue(IDC_LV_WIDTH_FROM_HEADER) == 1) return;
    HWND first = Control(IDC_LV_WIDTH_FROM_ITEMS);
    SetWindowLongW(first, GWL_STYLE, GetWindowLongW(first, GWL_STYLE) | WS_TABSTOP);
}

// Labels, frames and the icon let the press through to the page; it still belongs
// to them, so only a point where no visible control lies opens the menu.
void OnPageRightButtonDown(HWND page, LPARAM lParam) {
    POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    if (ChildWindowFromPointEx(page, point, CWP_SKIPINVISIBLE) == page) ShowPopupMenu(kNoDefaultItem);
}

bool IsLinkLabel(HWND window) {
    return LayoutKindOf(static_cast<ControlId>(GetDlgCtrlID(window))) == LayoutKind::LinkLabel;
}

}  // namespace

UINT TaskbarCreatedMessage() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

HWND Create(HINSTANCE instance, const ProgramEvents& events) {
    FormState& state = State();
    state.instance = instance;
    state.events = events;
    // The tab strip and the frames' tool tips; buttons, labels and the list are standard.
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    RegisterClasses(instance);
    state.linkCursor = LoadCursorW(instance, MAKEINTRESOURCEW(IDC_LINK_HAND));
    state.dpi = ReadScreenDpi();
    const SIZE size = WindowSizeForClient(state.dpi);
    state.window = CreateWindowExW(0, kMainClassName, L"", kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, size.cx, size.cy,
                                   nullptr, nullptr, instance, nullptr);
    state.dialog = ModelessDialog{state.window, IDC_OK_BUTTON, nullptr};
    SendMessageW(state.window, WM_SETICON, ICON_BIG, GetClassLongPtrW(state.window, GCLP_HICON));
    SendMessageW(state.window, WM_SETICON, ICON_SMALL, GetClassLongPtrW(state.window, GCLP_HICONSM));
    MakeFonts(state);
    BuildParts(state, PartsMadeAtStart());
    BuildPopupMenu(state);
    FillAboutPage();
    return state.window;
}

void Relabel() {
    if (State().window == nullptr) return;
    RelabelParts(State());
    FillAboutPage();
}

void MakeTheRestSoon() { PostMessageW(State().window, kMakeTheRestMessage, 0, 0); }

HWND Window() { return State().window; }

HWND Control(ControlId id) {
    if (id < 0 || id >= kControlIdEnd) return nullptr;
    if (State().controls[id] == nullptr) {
        if (const ControlRow* row = FindControlRow(id)) MakeParts(ControlSet().set(PartOf(*row)));
    }
    return State().controls[id];
}

HMENU PopupMenu() { return State().popup; }

void ShowPopupMenu(UINT defaultItem) {
    SetMenuDefaultItem(State().popup, defaultItem, FALSE);
    POINT cursor;
    GetCursorPos(&cursor);
    // The chosen command runs before this returns, not later from the queue, so a
    // caller never acts after an exit that the menu started; and it runs directly, since
    // the window takes WM_COMMAND from its own controls only.
    const UINT command = TrackPopupMenu(State().popup, TPM_LEFTALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD, cursor.x,
                                        cursor.y, 0, State().window, nullptr);
    if (command != 0) ChooseMenuItem(static_cast<ControlId>(command));
}

void ChooseMenuItem(ControlId item) { State().events.command(item); }

bool PreTranslate(MSG& msg) {
    HWND window = State().window;
    if (window == nullptr) return false;
    if (msg.hwnd == window || IsChild(window, msg.hwnd)) {
        if (const int step = PageStepOf(msg)) {
            StepPage(step);
            return true;
        }
    }
    return IsDialogMessageW(window, &msg) != 0;
}

int GetControlValue(ControlId id) {
    HWND control = Control(id);
    if (LayoutKindOf(id) == LayoutKind::DropDownList)
        return static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0));
    return SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

void SetControlValue(ControlId id, int value) {
    HWND control = Control(id);
    if (LayoutKindOf(id) == LayoutKind::DropDownList) {
        SendMessageW(control, CB_SETCURSEL, value, 0);
        return;
    }
    SendMessageW(control, BM_SETCHECK, value == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
    if (id == IDC_LV_AUTO_WIDTH) UpdateAutoWidthOptions();
    if (LayoutKindOf(id) == LayoutKind::OptionButton) KeepOptionsReachable();
}

void UpdateAutoWidthOptions() {
    const BOOL enabled = GetControlValue(IDC_LV_AUTO_WIDTH) == 1;
    EnableWindow(Control(IDC_LV_WIDTH_FROM_ITEMS), enabled);
    EnableWindow(Control(IDC_LV_WIDTH_FROM_HEADER), enabled);
}

namespace {

// Back to the control that had the focus when the window was last active.
void RestoreFocus() { RestoreDialogFocus(State().dialog, Control(IDC_PAGE_TABS)); }

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT answer = 0;
    // An activated window gives the tab strip the focus, so activation makes it.
    const bool activated = message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE;
    HWND focusFallback = activated ? Control(IDC_PAGE_TABS) : State().controls[IDC_PAGE_TABS];
    if (State().window == window &&
        HandleDialogMessage(State().dialog, message, wParam, lParam, focusFallback, answer)) {
        return answer;
    }
    switch (message) {
        case WM_COMMAND:
            if (FromOwnControl(window, lParam)) OnCommand(wParam, lParam);
            return 0;
        case WM_NOTIFY: return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
        case WM_CTLCOLORSTATIC: return OnColourStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_SETFOCUS: RestoreFocus(); return 0;
        case WM_INITMENUPOPUP: MarkPopupMenuItems(reinterpret_cast<HMENU>(wParam)); return 0;
        case WM_SIZE: HideWhenMinimized(static_cast<UINT>(wParam)); return 0;
        case WM_SETCURSOR:
            if (State().applyingShown && LOWORD(lParam) == HTCLIENT) {
                SetCursor(LoadCursorW(nullptr, IDC_APPSTARTING));
                return TRUE;
            }
            return DefWindowProcW(window, message, wParam, lParam);
        // However it is shown, the window is whole before it is seen.
        case WM_WINDOWPOSCHANGING:
            if ((reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) != 0) MakeEveryPart();
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_CLOSE: State().events.command(IDM_EXIT); return 0;
        // The minimize button is キャンセル: the controls go back to the file first.
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_MINIMIZE) {
                State().events.command(IDC_CANCEL_BUTTON);
                return 0;
            }
            return DefWindowProcW(window, message, wParam, lParam);
        case WM_DESTROY:
            State().events.destroyed();
            PostQuitMessage(0);
            return 0;
        case WM_NCDESTROY: ReleaseResources(State()); return 0;
        case WM_ENDSESSION: State().events.sessionEnd(wParam != 0); return 0;
        case WM_COPYDATA: {
            const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            return data == nullptr ? 0 : State().events.channelRequest(data->dwData, data->cbData, data->lpData);
        }
        default:
            if (message == kMakeTheRestMessage) {
                MakeEveryPart();
                return 0;
            }
            if (message == kTrayCallbackMessage) {
                State().events.trayEvent(static_cast<uint32_t>(lParam));
                return 0;
            }
            if (message == TaskbarCreatedMessage()) {
                State().events.taskbarCreated();
                return 0;
            }
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK PageWindowProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // The samples' own reports stay with them; a page's choice changes its samples.
        case WM_COMMAND: {
            if (IsSampleWindow(reinterpret_cast<HWND>(lParam))) return 0;
            const LRESULT answer = SendMessageW(GetParent(page), message, wParam, lParam);
            SamplesFollowPage(page);
            return answer;
        }
        case WM_NOTIFY:
            if (IsSampleWindow(reinterpret_cast<const NMHDR*>(lParam)->hwndFrom)) {
                FollowSampleNotice(*reinterpret_cast<const NMHDR*>(lParam));
                return 0;
            }
            return SendMessageW(GetParent(page), message, wParam, lParam);
        case WM_WINDOWPOSCHANGED:
            if ((reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) != 0) SamplesFollowPage(page);
            return DefWindowProcW(page, message, wParam, lParam);
        // Controls on a page report to the page; the window handles them all.
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: return SendMessageW(GetParent(page), message, wParam, lParam);
        case WM_RBUTTONDOWN: OnPageRightButtonDown(page, lParam); return 0;
        case WM_SETCURSOR:
            if (IsLinkLabel(reinterpret_cast<HWND>(wParam))) {
                SetCursor(State().linkCursor);
                return TRUE;
            }
            return DefWindowProcW(page, message, wParam, lParam);
        default: return DefWindowProcW(page, message, wParam, lParam);
    }
}

}  // namespace

}  // namespace settings_window
