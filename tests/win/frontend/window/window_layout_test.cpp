// The settings window's structure, at the prefix's 96 dpi (15 twips to a pixel).
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"
#include "ground/texts.h"
#include "resources/resource_ids.h"
#include "window/settings_window.h"
#include "window/window_build.h"
#include "window/window_layout.h"
#include "window_texts.h"

namespace {

class WindowLayout : public ::testing::Test {
protected:
    void SetUp() override {
        HDC screen = GetDC(nullptr);
        const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
        ReleaseDC(nullptr, screen);
        ASSERT_EQ(dpi, 96) << "the pixel figures below are for 96 dpi";
        Form();
    }
};

TEST_F(WindowLayout, FixedDialogFrameCreatedHidden) {
    EXPECT_FALSE(AtCreation().visible);
    HWND form = Form();
    const struct {
        DWORD style;
        bool held;
    } styles[] = {{WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, true}, {WS_MAXIMIZEBOX, false}, {WS_THICKFRAME, false}};
    for (const auto& s : styles) EXPECT_EQ(HasStyle(form, s.style), s.held) << std::hex << s.style;
    EXPECT_EQ(GetMenu(form), nullptr);
    RECT client;
    GetClientRect(form, &client);
    EXPECT_EQ(client.right, 433);
    EXPECT_EQ(client.bottom, 370);
    EXPECT_NE(GetClassLongPtrW(form, GCLP_HICON), 0);
    EXPECT_NE(GetClassLongPtrW(form, GCLP_HICONSM), 0);
    EXPECT_EQ(SendMessageW(form, WM_GETICON, ICON_BIG, 0), static_cast<LRESULT>(GetClassLongPtrW(form, GCLP_HICON)));
}

TEST_F(WindowLayout, RectanglesAndParents) {
    struct Case {
        ControlId id;
        ControlId holder;
        int left, top, width, height;  // pixels; width or height -1: sized by the control
    };
    const Case cases[] = {
        {IDC_PAGE_TABS, IDC_SETTINGS_WINDOW, 8, 8, 417, 321},
        {IDC_OK_BUTTON, IDC_SETTINGS_WINDOW, 80, 336, 81, 25},
        {IDC_CANCEL_BUTTON, IDC_SETTINGS_WINDOW, 168, 336, 81, 25},
        {IDC_APPLY_BUTTON, IDC_SETTINGS_WINDOW, 256, 336, 81, 25},
        {IDC_HELP_BUTTON, IDC_SETTINGS_WINDOW, 344, 336, 81, 25},
        {IDC_TREE_VIEW_ON, PageId(0), 8, 8, 217, 17},
        {IDC_TOOL_BAR_ON, PageId(0), 8, 40, 225, 17},
        {IDC_SINGLE_CLICK, PageId(0), 8, 128, 217, 17},
        {IDC_CLEAR_AT_EXIT, PageId(0), 8, 152, 217, 17},
        {IDC_TV_FULL_ROW_SELECT, PageId(1), 8, 40, 193, 17},
        {IDC_LV_AUTO_WIDTH, PageId(2), 8, 192, 201, 17},
        {IDC_LV_WIDTH_FROM_ITEMS, PageId(2), 24, 208, 185, 17},
        {IDC_LV_WIDTH_FROM_HEADER, PageId(2), 24, 224, 185, 17},
        {IDC_LV_CLEAR_TEXT_BACK, PageId(2), 8, 248, 201, 17},
        {IDC_TC_TAB_FRAME, PageId(4), 8, 8, 385, 121},
        {IDC_TC_HOT_TRACK, PageId(4), 24, 24, 193, 17},
        {IDC_TC_PLACE, PageId(4), 24, 64, 161, -1},
        {IDC_TC_BUTTONS_FRAME, PageId(4), 8, 136, 385, 129},
        {IDC_TC_FLAT_SEPARATORS, PageId(4), 24, 168, 193, 17},
        {IDC_MENU_HOT_TRACK, PageId(8), 8, 8, 193, 17},
        {IDC_ABOUT_ICON, PageId(9), 16, 16, 32, 32},
        {IDC_ABOUT_NAME, PageId(9), 64, 32, 317, 15},
        {IDC_ABOUT_COPYRIGHT, PageId(9), 64, 80, 321, 17},
        {IDC_ABOUT_DESCRIPTION, PageId(9), 64, 120, 321, 76},
    };
    for (const Case& c : cases) {
        HWND control = Ctl(c.id);
        ASSERT_NE(control, nullptr) << c.id;
        EXPECT_EQ(GetParent(control), c.holder == IDC_SETTINGS_WINDOW ? Form() : Ctl(c.holder)) << c.id;
        const RECT r = RectOnParent(control);
        EXPECT_EQ(r.left, c.left) << c.id;
        EXPECT_EQ(r.top, c.top) << c.id;
        EXPECT_EQ(r.right - r.left, c.width) << c.id;
        if (c.height >= 0) {
            EXPECT_EQ(r.bottom - r.top, c.height) << c.id;
        }
    }
}

TEST_F(WindowLayout, TenPagesShareOneRectangleInFrontOfTheStrip) {
    for (int i = 0; i < kPageCount; ++i) {
        HWND page = Ctl(PageId(i));
        EXPECT_EQ(GetParent(page), Form()) << i;
        EXPECT_NE(GetWindowLongW(page, GWL_EXSTYLE) & WS_EX_CONTROLPARENT, 0) << i;
        const RECT r = RectOnParent(page);
        EXPECT_EQ(r.left, 16);
        EXPECT_EQ(r.top, 48);
        EXPECT_EQ(r.right, 16 + 401);
        EXPECT_EQ(r.bottom, 48 + 273);
    }
    EXPECT_EQ(AtCreation().selectedTab, 0);
    EXPECT_EQ(AtCreation().visiblePages, 1u);
    // The strip lies behind: the page is what a point of the page area hits.
    POINT inside{100, 200};
    EXPECT_EQ(ChildWindowFromPointEx(Form(), inside, CWP_SKIPINVISIBLE), Ctl(PageId(0)));
}

struct KindCase {
    LayoutKind kind;
    const wchar_t* className;
    DWORD typeMask;
    DWORD type;
};

TEST_F(WindowLayout, EveryRowIsItsKindWithItsCaption) {
    const KindCase kinds[] = {
        {LayoutKind::CheckBox, L"Button", BS_TYPEMASK, BS_AUTOCHECKBOX},
        {LayoutKind::OptionButton, L"Button", BS_TYPEMASK, BS_AUTORADIOBUTTON},
        {LayoutKind::Frame, L"Button", BS_TYPEMASK, BS_GROUPBOX},
        {LayoutKind::DropDownList, L"ComboBox", 3, CBS_DROPDOWNLIST},
        {LayoutKind::Label, L"Static", 0, 0},
        {LayoutKind::LinkLabel, L"Static", SS_NOTIFY, SS_NOTIFY},
        {LayoutKind::Image, L"Static", SS_TYPEMASK, SS_ICON},
        {LayoutKind::TabStrip, L"SysTabControl32", 0, 0},
    };
    for (const ControlRow& row : FormLayout()) {
        HWND control = Ctl(row.id);
        ASSERT_NE(control, nullptr) << row.name;
        EXPECT_EQ(GetDlgCtrlID(control), row.id) << row.name;
        if (row.caption != kNoCaption) {
            EXPECT_EQ(TextOf(control), Text(row.caption)) << row.name;
        }
        for (const KindCase& k : kinds) {
            if (k.kind != row.kind) continue;
            EXPECT_EQ(_wcsicmp(ClassOf(control).c_str(), k.className), 0) << row.name;
            EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE)) & k.typeMask, k.type) << row.name;
        }
    }
    EXPECT_TRUE(HasStyle(Ctl(IDC_OK_BUTTON), BS_DEFPUSHBUTTON));
    const struct {
        ControlId id;
        const wchar_t* text;
    } captions[] = {{IDC_OK_BUTTON, L"OK"}, {IDC_CANCEL_BUTTON, L"キャンセル"}, {IDC_TC_PLACE_LABEL, L"位置(&L):"}};
    for (const auto& c : captions) EXPECT_EQ(TextOf(Ctl(c.id)), c.text) << c.id;
}

std::vector<std::wstring> TabCaptions(HWND tab) {
    std::vector<std::wstring> captions;
    const int count = static_cast<int>(SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[64] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 64;
        SendMessageW(tab, TCM_GETITEMW, i, reinterpret_cast<LPARAM>(&item));
        captions.push_back(text);
    }
    return captions;
}

std::vector<std::wstring> DropDownItems(HWND list) {
    std::vector<std::wstring> items;
    const int count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[64] = {};
        SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

TEST_F(WindowLayout, TabCaptionsAndLocateItems) {
    const struct {
        ControlId id;
        std::vector<std::wstring> (*read)(HWND);
        std::vector<std::wstring> items;  // in order
    } controls[] = {
        {IDC_PAGE_TABS,
         TabCaptions,
         {L"全般", L"ツリービュー", L"リストビュー", L"ツールバー", L"タブ", L"ヘッダ", L"プログレスバー",
          L"トラックバー", L"メニュー", L"バージョン情報"}},
        {IDC_TC_PLACE, DropDownItems, {L"上", L"下", L"左", L"右"}},
    };
    for (const auto& c : controls) EXPECT_EQ(c.read(Ctl(c.id)), c.items) << c.id;
    EXPECT_EQ(TabCaptions(Ctl(IDC_PAGE_TABS)).size(), static_cast<size_t>(kPageCount)) << "a tab for each page";
}

TEST_F(WindowLayout, PopupMenuItemsWithoutTheUpdateItem) {
    HMENU menu = settings_window::PopupMenu();
    struct Item {
        UINT id;
        const wchar_t* caption;
    };
    const Item items[] = {{IDM_SETTINGS, L"設定(&S)..."},
                          {IDM_ABOUT, L"バージョン情報(&A)..."},
                          {IDM_SEPARATOR_1, nullptr},
                          {IDM_EXCLUDED_PROGRAMS, L"除外するプログラム(&E)..."},
                          {IDM_PROGRAM_RULES, L"プログラムごとの機能(&F)..."},
                          {IDM_STATUS, L"動作状況(&I)..."},
                          {IDM_PAUSE, L"一時停止(&P)"},
                          {IDM_START_WITH_WINDOWS, L"Windows の起動時に開始(&W)"},
                          {IDM_SEPARATOR_2, nullptr},
                          {IDM_EXIT, L"終了(&X)"}};
    const int count = static_cast<int>(sizeof items / sizeof items[0]);
    ASSERT_EQ(GetMenuItemCount(menu), count);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(GetMenuItemID(menu, i), items[i].id);
        const UINT state = GetMenuState(menu, i, MF_BYPOSITION);
        if (items[i].caption == nullptr) {
            EXPECT_NE(state & MF_SEPARATOR, 0u);
            continue;
        }
        EXPECT_EQ(state & (MF_GRAYED | MF_DISABLED), 0u);
        wchar_t text[64] = {};
        GetMenuStringW(menu, i, text, 64, MF_BYPOSITION);
        EXPECT_STREQ(text, items[i].caption);
    }
    EXPECT_EQ(GetMenuState(menu, IDM_UPDATE, MF_BYCOMMAND), static_cast<UINT>(-1));
}

LOGFONTW FontOf(ControlId id) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Ctl(id), WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

TEST_F(WindowLayout, Fonts) {
    struct Case {
        ControlId id;
        LONG weight;
        bool italicUnderlined;
    };
    const Case cases[] = {
        {IDC_TREE_VIEW_ON, FW_NORMAL, false},      {IDC_OK_BUTTON, FW_NORMAL, false},
        {IDC_PAGE_TABS, FW_NORMAL, false},         {IDC_TC_PLACE_LABEL, FW_NORMAL, false},
        {IDC_ABOUT_NAME, FW_BOLD, false},          {IDC_ABOUT_VERSION, FW_BOLD, false},
        {IDC_HOME_PAGE_CAPTION, FW_NORMAL, false}, {IDC_HOME_PAGE_LINK, FW_NORMAL, true},
        {IDC_MAIL_LINK, FW_NORMAL, true},
    };
    for (const Case& c : cases) {
        const LOGFONTW font = FontOf(c.id);
        EXPECT_STREQ(font.lfFaceName, L"ＭＳ Ｐゴシック") << c.id;
        EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET) << c.id;
        EXPECT_EQ(font.lfHeight, -12) << c.id;
        EXPECT_EQ(font.lfWeight, c.weight) << c.id;
        EXPECT_EQ(font.lfItalic != 0, c.italicUnderlined) << c.id;
        EXPECT_EQ(font.lfUnderline != 0, c.italicUnderlined) << c.id;
    }
}

TEST_F(WindowLayout, LabelsSizedToTheirText) {
    for (ControlId id :
         {IDC_TC_PLACE_LABEL, IDC_HOME_PAGE_CAPTION, IDC_HOME_PAGE_LINK, IDC_MAIL_CAPTION, IDC_MAIL_LINK}) {
        HWND label = Ctl(id);
        HDC dc = GetDC(label);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
        RECT extent{};
        DrawTextW(dc, TextOf(label).c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE);
        SelectObject(dc, old);
        ReleaseDC(label, dc);
        const RECT r = RectOnParent(label);
        EXPECT_EQ(r.right - r.left, extent.right) << id;
        EXPECT_EQ(r.bottom - r.top, extent.bottom) << id;
    }
    const struct {
        ControlId caption, link;
    } pairs[] = {{IDC_HOME_PAGE_CAPTION, IDC_HOME_PAGE_LINK}, {IDC_MAIL_CAPTION, IDC_MAIL_LINK}};
    for (const auto& p : pairs) EXPECT_LT(RectOnParent(Ctl(p.caption)).right, RectOnParent(Ctl(p.link)).left) << p.link;
    // The version grows to the left from the application name's right edge.
    SetWindowTextW(Ctl(IDC_ABOUT_VERSION), L"Version 10.100.10000");
    settings_window::FitLabelToText(IDC_ABOUT_VERSION);
    const RECT version = RectOnParent(Ctl(IDC_ABOUT_VERSION));
    EXPECT_EQ(version.right, 381);
    EXPECT_EQ(version.top, 56);
    EXPECT_GT(version.right - version.left, 47);
}

TEST_F(WindowLayout, IconAndLinkCursorResources) {
    HINSTANCE self = GetModuleHandleW(nullptr);
    for (int size : {32, 16}) {
        HICON icon = static_cast<HICON>(LoadImageW(self, MAKEINTRESOURCEW(IDI_PROGRAM), IMAGE_ICON, size, size, 0));
        ASSERT_NE(icon, nullptr) << size;
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP colour{};
        GetObjectW(info.hbmColor, sizeof colour, &colour);
        EXPECT_EQ(colour.bmWidth, size);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
    HCURSOR hand = LoadCursorW(self, MAKEINTRESOURCEW(IDC_LINK_HAND));
    ASSERT_NE(hand, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(hand, &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 6u);
    EXPECT_EQ(info.yHotspot, 0u);
    EXPECT_EQ(info.hbmColor, nullptr) << "monochrome";
    BITMAP mask{};
    GetObjectW(info.hbmMask, sizeof mask, &mask);
    EXPECT_EQ(mask.bmWidth, 32);
    EXPECT_EQ(mask.bmHeight, 64);
    DeleteObject(info.hbmMask);
}

}  // namespace

namespace {

BOOL CALLBACK FindOwnedTip(HWND window, LPARAM found) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (_wcsicmp(name, TOOLTIPS_CLASSW) == 0 && GetWindow(window, GW_OWNER) == Form()) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

TEST_F(WindowLayout, FramesCarryTheirToolTips) {
    HWND tip = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindOwnedTip, reinterpret_cast<LPARAM>(&tip));
    ASSERT_NE(tip, nullptr);
    ASSERT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 2);
    struct Case {
        ControlId frame;
        const wchar_t* text;
    };
    const Case cases[] = {{IDC_TC_TAB_FRAME, L"タブ"}, {IDC_TC_BUTTONS_FRAME, L"ボタン"}};
    for (int i = 0; i < 2; ++i) {
        wchar_t text[64] = {};
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.lpszText = text;
        ASSERT_TRUE(SendMessageW(tip, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&tool)));
        EXPECT_EQ(tool.hwnd, Ctl(PageId(4)));
        EXPECT_EQ(tool.uId, static_cast<UINT_PTR>(cases[i].frame));
        EXPECT_STREQ(text, cases[i].text);
        const RECT frame = RectOnParent(Ctl(cases[i].frame));
        EXPECT_TRUE(EqualRect(&tool.rect, &frame)) << cases[i].frame;
    }
}

}  // namespace
