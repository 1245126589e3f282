// The window's load: caption and about page, the engine started with the file's
// record, the tray icon added last; the window stays hidden.
#include <gtest/gtest.h>

#include <set>

#include "lifecycle_fixture.h"
#include "window/settings_window.h"
#include "window/window_layout.h"
#include "window/window_mapping.h"

namespace {

std::wstring TextOf(ControlId id) {
    wchar_t text[512] = {};
    GetWindowTextW(settings_window::Control(id), text, 512);
    return text;
}

TEST(FormLoad, FillsTheCaptionAndTheAboutPageFromTheVersionResource) {
    LiveForm form(nullptr);
    wchar_t caption[256] = {};
    GetWindowTextW(form.window(), caption, 256);
    EXPECT_STREQ(caption, L"TOLVANI コモンコントロール拡張");
    EXPECT_EQ(TextOf(IDC_ABOUT_NAME), L"TOLVANI コモンコントロール拡張");
    EXPECT_EQ(TextOf(IDC_ABOUT_VERSION), L"Version 0.90.0012");
    EXPECT_EQ(TextOf(IDC_ABOUT_COPYRIGHT), L"Copyright (C) 2026 TOLVANI Project");
    EXPECT_EQ(TextOf(IDC_ABOUT_DESCRIPTION), L"コモンコントロールの表示形式を拡張変更します");
    ASSERT_NE(form.icon(), nullptr);
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(settings_window::Control(IDC_ABOUT_ICON), STM_GETICON, 0, 0)),
              form.icon());

    // Sized to the new text, which is wider than a blank label.
    RECT version;
    GetClientRect(settings_window::Control(IDC_ABOUT_VERSION), &version);
    HDC dc = GetDC(settings_window::Control(IDC_ABOUT_VERSION));
    SelectObject(dc,
                 reinterpret_cast<HFONT>(SendMessageW(settings_window::Control(IDC_ABOUT_VERSION), WM_GETFONT, 0, 0)));
    SIZE extent;
    GetTextExtentPoint32W(dc, L"Version 0.90.0012", 17, &extent);
    ReleaseDC(settings_window::Control(IDC_ABOUT_VERSION), dc);
    EXPECT_EQ(version.right, extent.cx);
}

TEST(FormLoad, StartsTheEngineWithTheFileRecordThenAddsTheIconAndStaysHidden) {
    const StyleSettings unusual = UnusualRecord(2);
    const StyleSettings zeros{};
    struct Case {
        const char* name;
        const StyleSettings* file;
        const wchar_t* excluded;  // the key's value, or nullptr for none
        StyleSettings engine;
        const wchar_t* engineList;
    } cases[] = {
        {"no settings file", nullptr, nullptr, zeros, L""},
        {"values no control can show", &unusual, nullptr, unusual, L""},
        {"excluded programs", &zeros, L" notepad.exe || MyTool*.exe|C:\\Games\\*", zeros,
         L"notepad.exe|MyTool*.exe|C:\\Games\\*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LiveForm form(c.file, c.excluded);
        EXPECT_FALSE(IsWindowVisible(form.window()));
        const std::vector<ZarvoCall> log = EngineLog();
        ASSERT_EQ(log.size(), kStartCalls);
        EXPECT_EQ(log[0].name, "ZARVOSetExcludedPrograms") << "the list before the hooks";
        EXPECT_TRUE(log[0].hasText);
        EXPECT_EQ(log[0].text, c.engineList);
        EXPECT_EQ(log[1].name, "ZARVOSetProgramRules") << "the rules, none included, before the hooks";
        EXPECT_TRUE(log[1].hasText);
        EXPECT_EQ(log[1].text, L"");
        EXPECT_EQ(log[2].name, "ZARVOSetHook");
        EXPECT_TRUE(SameRecord(log[2].Settings(), c.engine));
        ASSERT_EQ(Recorded().notify.size(), 1u);
        EXPECT_EQ(Recorded().notify[0].message, static_cast<DWORD>(NIM_ADD));
        EXPECT_EQ(Recorded().notify[0].engineCallsBefore, kStartCalls) << "the icon comes after the engine";
    }
}

// What each box, option and list shows for one record, read from the controls
// themselves and typed from the mapping's tables, so that a field or bit mapped to
// the wrong control in both directions still shows.
TEST(FormLoad, TheControlsShowTheFileRecord) {
    StyleSettings file{};
    file.boTVFlag = 1;
    file.boTCFlag = 1;
    file.boPBFlag = 1;
    file.boSingleClk = 1;
    file.boMenuHotTrack = 1;
    file.dwTVExStyle = 0x0200;  // track select
    file.dwLVExStyle = 0x0925;  // grid lines, check boxes, full row, flat scroll bars, underline hot
    file.iLVAutoWidth = -2;     // fit to items and header
    file.dwTCExStyle = 0x00C8;  // flat buttons, hot track, on the left
    file.dwTCExStyle2 = 1;      // flat separators
    file.dwTRExStyle = 0x0100;  // tool tips
    LiveForm form(&file);
    const std::set<ControlId> ticked = {
        IDC_TREE_VIEW_ON,         IDC_TAB_ON,           IDC_PROGRESS_BAR_ON,
        IDC_SINGLE_CLICK,         IDC_MENU_HOT_TRACK,   IDC_TV_TRACK_SELECT,
        IDC_LV_GRID_LINES,        IDC_LV_CHECK_BOXES,   IDC_LV_FULL_ROW_SELECT,
        IDC_LV_FLAT_SCROLL_BARS,  IDC_LV_UNDERLINE_HOT, IDC_LV_AUTO_WIDTH,
        IDC_LV_WIDTH_FROM_HEADER, IDC_TC_FLAT_BUTTONS,  IDC_TC_HOT_TRACK,
        IDC_TC_FLAT_SEPARATORS,   IDC_TR_TOOL_TIPS,
    };
    for (const ControlRow& row : FormLayout()) {
        if (row.kind != LayoutKind::CheckBox && row.kind != LayoutKind::OptionButton) continue;
        const LRESULT want = ticked.count(row.id) ? BST_CHECKED : BST_UNCHECKED;
        EXPECT_EQ(SendMessageW(settings_window::Control(row.id), BM_GETCHECK, 0, 0), want) << row.name;
    }
    EXPECT_EQ(SendMessageW(settings_window::Control(IDC_TC_PLACE), CB_GETCURSEL, 0, 0), 2) << "左";
    EXPECT_TRUE(IsWindowEnabled(settings_window::Control(IDC_LV_WIDTH_FROM_ITEMS)));
    EXPECT_TRUE(IsWindowEnabled(settings_window::Control(IDC_LV_WIDTH_FROM_HEADER)));
    StyleSettings shown{};
    settings_window::ControlsToSettings(shown);
    EXPECT_TRUE(SameRecord(shown, file)) << "every value of this record can be shown";
}

TEST(FormLoad, TheTrayRecordIsTheFirstWideForm) {
    LiveForm form(nullptr);
    ASSERT_EQ(Recorded().notify.size(), 1u);
    const NOTIFYICONDATAW& record = Recorded().notify[0].record;
    EXPECT_EQ(record.cbSize, 152u);
    EXPECT_EQ(record.hWnd, form.window());
    EXPECT_EQ(record.uID, 1u);
    EXPECT_EQ(record.uFlags, 7u);
    EXPECT_EQ(record.uCallbackMessage, static_cast<UINT>(WM_APP + 1));
    EXPECT_EQ(record.hIcon, form.icon());
    const std::wstring tip(record.szTip, 64);
    EXPECT_EQ(tip, std::wstring(L"TOLVANI", 8) + std::wstring(56, L' '));
}

}  // namespace
