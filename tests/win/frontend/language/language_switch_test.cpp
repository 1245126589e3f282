// Which language TOLVANI starts in, and a change of it from the first page's list:
// Apply relabels the window, an open editor and the tray's menu at once; Cancel puts
// the list back and relabels nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "excluded_programs/excluded_editor.h"
#include "ground/language_choice.h"
#include "lifecycle_fixture.h"
#include "settings/language_key.h"
#include "window/settings_window.h"

namespace {

std::wstring TextOf(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

std::wstring MenuText(UINT id) {
    wchar_t text[128] = {};
    GetMenuStringW(settings_window::PopupMenu(), id, text, 128, MF_BYCOMMAND);
    return text;
}

void SendCommand(int id) { SendMessageW(settings_window::Window(), WM_COMMAND, MAKEWPARAM(id, 0), 0); }

TEST(Language, WithoutTheKeyTheUiLanguageChoosesThroughTheSeam) {
    const struct {
        LANGID uiLanguage;
        const wchar_t* cancel;
    } cases[] = {{0x0411, L"キャンセル"}, {0x0409, L"Cancel"}, {0x0804, L"Cancel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uiLanguage);
        NextStartInLanguage(nullptr, c.uiLanguage);
        LiveForm form(nullptr);
        EXPECT_EQ(TextOf(settings_window::Control(IDC_CANCEL_BUTTON)), c.cancel);
        EXPECT_EQ(settings_window::GetControlValue(IDC_LANGUAGE), 0) << "the automatic item";
    }
}

TEST(Language, TheKeyChoosesWhateverTheUiLanguage) {
    const struct {
        const wchar_t* key;
        LANGID uiLanguage;
        const wchar_t* exit;
        int item;
    } cases[] = {{L"en", 0x0411, L"E&xit", 2}, {L"ja", 0x0409, L"終了(&X)", 1}, {L"xx", 0x0409, L"E&xit", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.key)));
        NextStartInLanguage(c.key, c.uiLanguage);
        StyleSettings record{};
        LiveForm form(&record);
        EXPECT_EQ(MenuText(IDM_EXIT), c.exit);
        EXPECT_EQ(settings_window::GetControlValue(IDC_LANGUAGE), c.item);
    }
}

TEST(Language, ApplyRelabelsTheWindowAnOpenEditorAndTheMenuAtOnce) {
    StyleSettings record{};
    LiveForm form(&record);
    SendCommand(IDM_EXCLUDED_PROGRAMS);
    Pump();
    ASSERT_NE(ExcludedEditor(), nullptr);
    ASSERT_EQ(TextOf(ExcludedEditor()), L"除外するプログラム");
    settings_window::SetControlValue(IDC_LANGUAGE, 2);
    Click(IDC_APPLY_BUTTON);
    EXPECT_EQ(LoadLanguageKey(), L"en");
    EXPECT_EQ(TextOf(settings_window::Control(IDC_APPLY_BUTTON)), L"&Apply");
    EXPECT_EQ(TextOf(settings_window::Control(IDC_LANGUAGE_LABEL)), L"Lan&guage:");
    EXPECT_EQ(TextOf(settings_window::Window()), L"TOLVANI Common Controls Extender");
    EXPECT_EQ(TextOf(ExcludedEditor()), L"Excluded Programs");
    EXPECT_EQ(TextOf(GetDlgItem(ExcludedEditor(), IDCANCEL)), L"Cancel");
    EXPECT_EQ(MenuText(IDM_SETTINGS), L"&Settings...");
    EXPECT_EQ(MenuText(IDM_EXIT), L"E&xit");
    // And back, by the automatic item, to the UI language the fixture reports: Japanese.
    settings_window::SetControlValue(IDC_LANGUAGE, 0);
    Click(IDC_APPLY_BUTTON);
    EXPECT_EQ(LoadLanguageKey(), L"");
    EXPECT_EQ(MenuText(IDM_EXIT), L"終了(&X)");
    EXPECT_EQ(TextOf(ExcludedEditor()), L"除外するプログラム");
}

TEST(Language, CancelPutsTheListBackAndRelabelsNothing) {
    StyleSettings record{};
    LiveForm form(&record);
    settings_window::SetControlValue(IDC_LANGUAGE, 2);
    Click(IDC_CANCEL_BUTTON);
    EXPECT_EQ(settings_window::GetControlValue(IDC_LANGUAGE), 1);
    EXPECT_EQ(LoadLanguageKey(), L"ja");
    EXPECT_EQ(TextOf(settings_window::Control(IDC_APPLY_BUTTON)), L"適用(&A)");
    EXPECT_EQ(MenuText(IDM_EXIT), L"終了(&X)");
}

}  // namespace
