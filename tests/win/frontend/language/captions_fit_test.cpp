// Every caption of every window of TOLVANI against the room its control gives it, in
// the font the control uses, in each language: nothing clipped. The widest caption
// against its room is printed for each language.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "excluded_programs/excluded_editor.h"
#include "ground/language_choice.h"
#include "lifecycle_fixture.h"
#include "program_rules/rule_dialog.h"
#include "program_rules/rules_editor.h"
#include "program_rules/rules_layout.h"
#include "status/status_window.h"
#include "window/settings_window.h"
#include "window/window_parts.h"
#include "window_texts.h"

namespace {

// Past the box, Windows leaves a gap before a check box's or an option's text.
constexpr int kBoxGap = 4;
// A push button's frame and focus rectangle on either side.
constexpr int kButtonMargin = 4;
// A group box's caption starts this far in and keeps as much from the right edge.
constexpr int kFrameIndent = 8;
// A drop-down list's frame on either side, beside its arrow.
constexpr int kListFrame = 3;

struct Measured {
    std::wstring where;
    int needed;  // pixels
    int room;
};

// The text's extent as the control draws it: its font, access-key marks not counted;
// with a width, wrapped at it.
SIZE Extent(HWND control, const std::wstring& text, int wrapWidth = 0) {
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT rect{0, 0, wrapWidth, 0};
    DrawTextW(dc, text.c_str(), -1, &rect, DT_CALCRECT | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

void MeasureControl(HWND control, std::vector<Measured>& seen) {
    RECT client;
    GetClientRect(control, &client);
    const std::wstring kind = ClassOf(control);
    const std::wstring text = TextOf(control);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    const std::wstring where = kind + L" " + std::to_wstring(GetDlgCtrlID(control)) + L" \"" + text + L"\"";
    if (_wcsicmp(kind.c_str(), L"Button") == 0 && !text.empty()) {
        const LONG type = style & BS_TYPEMASK;
        int room = client.right - 2 * kButtonMargin;
        if (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX || type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON)
            room = client.right - GetSystemMetrics(SM_CXMENUCHECK) - kBoxGap;
        if (type == BS_GROUPBOX) room = client.right - 2 * kFrameIndent;
        seen.push_back({where, Extent(control, text).cx, room});
        if (type != BS_GROUPBOX) seen.push_back({where + L" (height)", Extent(control, text).cy, client.bottom});
    } else if (_wcsicmp(kind.c_str(), L"Static") == 0 && !text.empty() && (style & SS_TYPEMASK) != SS_ICON) {
        const bool wraps = (style & SS_TYPEMASK) == SS_LEFT;
        const SIZE extent = Extent(control, text, wraps ? client.right : 0);
        seen.push_back({where, extent.cx, client.right});
        seen.push_back({where + L" (height)", extent.cy, client.bottom});
    } else if (_wcsicmp(kind.c_str(), L"ComboBox") == 0) {
        const int room = client.right - GetSystemMetrics(SM_CXVSCROLL) - 2 * kListFrame;
        const int count = static_cast<int>(SendMessageW(control, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            wchar_t item[128] = {};
            SendMessageW(control, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
            seen.push_back({where + L" item \"" + item + L"\"", Extent(control, item).cx, room});
        }
    } else if (control == settings_window::Control(IDC_PAGE_TABS)) {
        // The tabs, however many rows they take, stay above the pages. A sample's tabs
        // hold no page.
        RECT pages = client;
        SendMessageW(control, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&pages));
        RECT page;
        GetWindowRect(settings_window::Control(PageId(0)), &page);
        MapWindowPoints(nullptr, control, reinterpret_cast<POINT*>(&page), 2);
        seen.push_back({where + L" tabs' bottom", pages.top, page.top + 1});
    } else if (_wcsicmp(kind.c_str(), WC_HEADERW) == 0) {
        const int count = static_cast<int>(SendMessageW(control, HDM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            wchar_t caption[64] = {};
            HDITEMW item{};
            item.mask = HDI_TEXT | HDI_WIDTH;
            item.pszText = caption;
            item.cchTextMax = 64;
            SendMessageW(control, HDM_GETITEMW, i, reinterpret_cast<LPARAM>(&item));
            seen.push_back({where + L" column \"" + caption + L"\"", Extent(control, caption).cx,
                            item.cxy - 2 * GetSystemMetrics(SM_CXEDGE) - 6});
        }
    }
}

BOOL CALLBACK MeasureChild(HWND child, LPARAM seen) {
    MeasureControl(child, *reinterpret_cast<std::vector<Measured>*>(seen));
    return TRUE;
}

BOOL CALLBACK MeasureWindow(HWND window, LPARAM seen) {
    EnumChildWindows(window, MeasureChild, seen);
    return TRUE;
}

// The settings window made whole, both editors, a rule's dialog and the status window
// open, every one of them measured.
std::vector<Measured> MeasureEveryWindow() {
    settings_window::MakeEveryPart();
    SendCommand(settings_window::Window(), IDM_EXCLUDED_PROGRAMS);
    SendCommand(settings_window::Window(), IDM_STATUS);
    SendCommand(settings_window::Window(), IDM_PROGRAM_RULES);
    Pump();
    SendMessageW(GetDlgItem(ProgramRulesEditor(), kRulesAdd), BM_CLICK, 0, 0);
    Pump();
    EXPECT_NE(ExcludedEditor(), nullptr);
    EXPECT_NE(ProgramRulesEditor(), nullptr);
    EXPECT_NE(RuleDialog(), nullptr);
    EXPECT_NE(StatusWindow(), nullptr);
    std::vector<Measured> seen;
    EnumThreadWindows(GetCurrentThreadId(), MeasureWindow, reinterpret_cast<LPARAM>(&seen));
    return seen;
}

TEST(CaptionsFit, EveryCaptionOfEveryWindowInEachLanguage) {
    const struct {
        const wchar_t* key;
        const char* name;
    } languages[] = {{L"en", "English"}, {L"ja", "Japanese"}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.name);
        NextStartInLanguage(language.key, kJapanese);
        StyleSettings record{};
        LiveForm form(&record);
        const std::vector<Measured> seen = MeasureEveryWindow();
        ASSERT_GT(seen.size(), 60u);
        const Measured* widest = &seen.front();
        for (const Measured& m : seen) {
            EXPECT_LE(m.needed, m.room) << std::string(m.where.begin(), m.where.end());
            // Labels sized to their text fill their room exactly: the widest among the rest.
            if (m.where.find(L"(height)") == std::wstring::npos && m.room > 0 && m.needed != m.room &&
                m.needed * widest->room > widest->needed * m.room)
                widest = &m;
        }
        char where[512];
        WideCharToMultiByte(CP_UTF8, 0, widest->where.c_str(), -1, where, sizeof where, nullptr, nullptr);
        std::printf("%s: the widest caption against its room: %s, %d of %d pixels\n", language.name, where,
                    widest->needed, widest->room);
    }
}

}  // namespace
