// Turns the layout table into windows.
#include "window/window_build.h"

#include <windows.h>
#include <commctrl.h>

#include "ground/language_choice.h"
#include "ground/modeless_dialog.h"
#include "ground/pixel_rect.h"
#include "ground/texts.h"
#include "ground/window_font.h"
#include "window/samples.h"
#include "window/settings_window.h"
#include "window/window_layout.h"
#include "window/window_state.h"

namespace settings_window {
namespace {

// Room for the items when a list drops down.
constexpr int kDropDownRows = 6;

const wchar_t* CaptionOf(const ControlRow& row) { return row.caption != kNoCaption ? Text(row.caption).c_str() : L""; }

// DT_CALCRECT draws nothing and only sets the rectangle to the text's size. The previous font is
// selected back because the caller still owns the DC and releases it.
SIZE TextExtent(HDC dc, HFONT font, const wchar_t* text) {
    HGDIOBJ old = SelectObject(dc, font);
    RECT extent{0, 0, 0, 0};
    DrawTextW(dc, text, -1, &extent, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, old);
    return SIZE{extent.right, extent.bottom};
}

// A right-aligned label keeps its right edge and grows to the left.
RECT FitToText(const RECT& placed, SIZE extent, unsigned flags) {
    // With a right edge of 200 and a text 60 wide, a right-aligned label runs from 140 to 200; any
    // other label starts at its placed left edge.
    const int left = (flags & kRightAligned) != 0 ? placed.right - extent.cx : placed.left;
    return RECT{left, placed.top, left + extent.cx, placed.top + extent.cy};
}

// Class and base style for a row; CreateControl adds visibility and the extended style.
struct WindowKind {
    const wchar_t* className;
    DWORD style;
};

WindowKind WindowKindOf(const ControlRow& row) {
    const DWORD control = WS_CHILD | WS_GROUP;
    switch (row.kind) {
        case LayoutKind::TabStrip: return {WC_TABCONTROLW, control | WS_TABSTOP | WS_CLIPSIBLINGS | TCS_MULTILINE};
        // A frame paints its edge and caption only: what lies inside is the page's
        // erase, which clipping the children would leave out (black on a new surface).
        case LayoutKind::Page: return {kPageClassName, WS_CHILD | WS_CLIPSIBLINGS};
        case LayoutKind::CheckBox: return {L"BUTTON", control | WS_TABSTOP | BS_AUTOCHECKBOX};
        case LayoutKind::OptionButton:
            return {L"BUTTON", (row.flags & kGroupStart) != 0 ? control | WS_TABSTOP | BS_AUTORADIOBUTTON
                                                              : WS_CHILD | BS_AUTORADIOBUTTON};
        case LayoutKind::DropDownList: return {L"COMBOBOX", control | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST};
        case LayoutKind::Frame: return {L"BUTTON", control | BS_GROUPBOX};
        case LayoutKind::Label: {
            DWORD align = SS_LEFTNOWORDWRAP;
            if ((row.flags & kWraps) != 0) align = SS_LEFT;
            if ((row.flags & kRightAligned) != 0) align = SS_RIGHT;
            return {L"STATIC", control | align};
        }
        case LayoutKind::LinkLabel: return {L"STATIC", control | SS_LEFTNOWORDWRAP | SS_NOTIFY};
        case LayoutKind::Image: return {L"STATIC", control | SS_ICON};
        case LayoutKind::CommandButton:
            return {L"BUTTON", control | WS_TABSTOP | BS_NOTIFY |
                                   ((row.flags & kDefaultButton) != 0 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON)};
    }
    return {L"STATIC", control};
}

// The link font is chosen first, so the bold flag has no effect on a link label.
HFONT FontOf(const FormState& state, const ControlRow& row) {
    if (row.kind == LayoutKind::LinkLabel) return state.linkFont;
    if ((row.flags & kBoldFont) != 0) return state.boldFont;
    return state.font;
}

// A label with a fixed caption is measured on the screen and created at its size:
// measuring through its own window and moving it afterwards costs far more under Wine.
HWND CreateControl(FormState& state, const ControlRow& row, HDC screen, ScreenDpi dpi) {
    const WindowKind kind = WindowKindOf(row);
    RECT rect = ToPixels(PlacementOnHolder(row), dpi.x, dpi.y);
    if (row.kind == LayoutKind::DropDownList) rect.bottom = rect.top + (rect.bottom - rect.top) * kDropDownRows;
    if ((row.flags & kAutoSize) != 0 && row.caption != kNoCaption)
        rect = FitToText(rect, TextExtent(screen, FontOf(state, row), CaptionOf(row)), row.flags);
    DWORD style = kind.style;
    if ((row.flags & kHidden) == 0) style |= WS_VISIBLE;
    const DWORD exStyle = row.kind == LayoutKind::Page ? WS_EX_CONTROLPARENT : 0;
    HWND parent = state.controls[HolderOf(row)];
    HWND control = CreateWindowExW(exStyle, kind.className, CaptionOf(row), style, rect.left, rect.top,
                                   rect.right - rect.left, rect.bottom - rect.top, parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), state.instance, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(state, row)), FALSE);
    return control;
}

// TCM_INSERTITEMW or, for tabs already there, TCM_SETITEMW.
void FillTabs(HWND tab, UINT message) {
    for (int i = 0; i < kPageCount; ++i) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(Text(kTabCaptions[i]).c_str());
        SendMessageW(tab, message, i, reinterpret_cast<LPARAM>(&item));
    }
}

// The items anew, the selection kept.
void FillList(HWND list, int count, TextId (*captionOf)(int)) {
    if (list == nullptr) return;
    const LRESULT selected = SendMessageW(list, CB_GETCURSEL, 0, 0);
    SendMessageW(list, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < count; ++i)
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Text(captionOf(i)).c_str()));
    SendMessageW(list, CB_SETCURSEL, selected, 0);
}

void FillLists(const FormState& state, const ControlSet& rows) {
    if (rows[IDC_TC_PLACE])
        FillList(state.controls[IDC_TC_PLACE], kLocateItemCount, [](int i) { return kLocateItems[i]; });
    if (rows[IDC_LANGUAGE])
        FillList(state.controls[IDC_LANGUAGE], kLanguageItemCount, [](int i) { return kLanguageItems[i].caption; });
}

// The tool tip window comes with the first control that has a tip.
void AddFrameTips(FormState& state, const ControlSet& made) {
    for (const ControlRow& row : FormLayout()) {
        if (row.tip == kNoCaption || !made[row.id]) continue;
        if (state.tooltip == nullptr)
            state.tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0,
                                            0, state.window, nullptr, state.instance, nullptr);
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = state.controls[HolderOf(row)];
        tool.uId = row.id;
        GetWindowRect(state.controls[row.id], &tool.rect);
        MapWindowPoints(nullptr, tool.hwnd, reinterpret_cast<POINT*>(&tool.rect), 2);
        tool.lpszText = const_cast<wchar_t*>(Text(row.tip).c_str());
        SendMessageW(state.tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

// The keyboard cycle is the order of the window's children: the pages, then the
// buttons, then the tab strip (moving it last only changes where the cycle starts; the
// pages lie in front of it). A child made after its later siblings is put in its place.
void PlaceOnWindow(const FormState& state, const ControlRow& placed) {
    HWND control = state.controls[placed.id];
    if (placed.kind == LayoutKind::TabStrip) {
        SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return;
    }
    HWND after = HWND_TOP;
    bool laterMade = false;
    bool before = true;
    for (const ControlRow& row : FormLayout()) {
        if (row.id == placed.id) {
            before = false;
            continue;
        }
        if (HolderOf(row) != IDC_SETTINGS_WINDOW || row.kind == LayoutKind::TabStrip) continue;
        if (state.controls[row.id] == nullptr) continue;
        if (before)
            after = state.controls[row.id];
        else
            laterMade = true;
    }
    if (laterMade) SetWindowPos(control, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace

// Must run before BuildParts: controls take their fonts from here, and the window is stored as the
// holder of the top-level controls. The DPI must be known by then.
void MakeFonts(FormState& state) {
    state.font = CreateWindowFont(state.dpi.y, FW_NORMAL, false);
    state.boldFont = CreateWindowFont(state.dpi.y, FW_BOLD, false);
    state.linkFont = CreateWindowFont(state.dpi.y, FW_NORMAL, true);
    SendMessageW(state.window, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), FALSE);
    state.controls[IDC_SETTINGS_WINDOW] = state.window;
}

ControlSet BuildParts(FormState& state, const ControlSet& parts) {
    ControlSet made;
    HDC screen = GetDC(nullptr);
    for (const ControlRow& row : FormLayout()) {
        if (!parts[PartOf(row)] || state.controls[row.id] != nullptr) continue;
        state.controls[row.id] = CreateControl(state, row, screen, state.dpi);
        made.set(row.id);
        if (HolderOf(row) == IDC_SETTINGS_WINDOW) PlaceOnWindow(state, row);
    }
    ReleaseDC(nullptr, screen);
    if (made[IDC_PAGE_TABS]) FillTabs(state.controls[IDC_PAGE_TABS], TCM_INSERTITEMW);
    FillLists(state, made);
    AddFrameTips(state, made);
    MakeSamples(state, made);
    return made;
}

void BuildPopupMenu(FormState& state) {
    state.popup = CreatePopupMenu();
    for (const MenuRow& row : kPopupMenu) {
        if ((row.flags & kMenuHidden) != 0) continue;
        if ((row.flags & kMenuSeparator) != 0)
            AppendMenuW(state.popup, MF_SEPARATOR, row.id, nullptr);
        else
            AppendMenuW(state.popup, MF_STRING, row.id, Text(row.caption).c_str());
    }
}

// Every control made so far, the tab strip, the lists, the tips, the samples and the
// menu in the language in use, in its font; the old fonts go once nothing uses them.
void RelabelParts(FormState& state) {
    const HFONT old[] = {state.font, state.boldFont, state.linkFont};
    MakeFonts(state);
    ControlSet made;
    for (const ControlRow& row : FormLayout()) {
        HWND control = state.controls[row.id];
        if (control == nullptr) continue;
        made.set(row.id);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(state, row)), FALSE);
        if (row.caption == kNoCaption) continue;
        SetWindowTextW(control, CaptionOf(row));
        if ((row.flags & kAutoSize) != 0) FitLabelToText(row.id);
    }
    if (made[IDC_PAGE_TABS]) FillTabs(state.controls[IDC_PAGE_TABS], TCM_SETITEMW);
    FillLists(state, made);
    for (const ControlRow& row : FormLayout()) {
        if (row.tip == kNoCaption || state.tooltip == nullptr || !made[row.id]) continue;
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = state.controls[HolderOf(row)];
        tool.uId = row.id;
        tool.lpszText = const_cast<wchar_t*>(Text(row.tip).c_str());
        SendMessageW(state.tooltip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    // The items the start removed stay out; the marks are set as the menu opens.
    for (const MenuRow& row : kPopupMenu) {
        if (row.caption == kNoCaption) continue;
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_STRING;
        item.dwTypeData = const_cast<wchar_t*>(Text(row.caption).c_str());
        SetMenuItemInfoW(state.popup, row.id, FALSE, &item);
    }
    RelabelSamples();
    for (HFONT font : old) DeleteObject(font);
    RedrawWindow(state.window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Runs at WM_NCDESTROY, when the child windows are already destroyed and no control still uses the
// fonts. Resetting the state drops the old handles along with the stored events.
void ReleaseResources(FormState& state) {
    DestroyMenu(state.popup);
    DeleteObject(state.font);
    DeleteObject(state.boldFont);
    DeleteObject(state.linkFont);
    state = FormState{};
}

void FitLabelToText(ControlId id) {
    HWND label = Control(id);
    const ControlRow* row = FindControlRow(id);
    if (label == nullptr || row == nullptr) return;
    wchar_t text[512];
    // The buffer holds 511 characters and the NUL; a longer text is measured by its first 511.
    GetWindowTextW(label, text, static_cast<int>(sizeof text / sizeof text[0]));
    HDC dc = GetDC(label);
    const SIZE extent = TextExtent(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)), text);
    ReleaseDC(label, dc);
    RECT placed;
    GetWindowRect(label, &placed);
    // SetWindowPos expects a child's position in its parent's client coordinates, while
    // GetWindowRect gives screen ones. The 2 maps both corners of the rectangle.
    MapWindowPoints(nullptr, GetParent(label), reinterpret_cast<POINT*>(&placed), 2);
    const RECT fitted = FitToText(placed, extent, row->flags);
    SetWindowPos(label, nullptr, fitted.left, fitted.top, fitted.right - fitted.left, fitted.bottom - fitted.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace settings_window
