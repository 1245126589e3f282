// Which language TOLVANI starts in, and a change of it from the first page's list:
// Apply relabels the window, its samples, an open editor, the status window and the
// tray's menu at once; Cancel puts the list back and relabels nothing.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "excluded_programs/excluded_editor.h"
#include "ground/language_choice.h"
#include "lifecycle_fixture.h"
#include "settings/language_key.h"
#include "status/status_window.h"
#include "window/samples.h"
#include "window/settings_window.h"
#include "window/window_layout.h"
#include "window/window_parts.h"
#include "window_texts.h"

namespace {

// Found by command id, so the item's place in the menu does not matter. The text keeps its '&'
// mark, and since the buffer starts zeroed an id that is not in the menu gives an empty string.
std::wstring MenuText(UINT id) {
    wchar_t text[128] = {};
    GetMenuStringW(settings_window::PopupMenu(), id, text, 128, MF_BYCOMMAND);
    return text;
}

int WidthOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect.right - rect.left;
}

// Gives the index of the first row of that kind in kSampleRows, or -1. The callers use the index
// unchecked, so the kinds they pass have to be in the table.
int SampleOfKind(ControlKind kind) {
    for (int i = 0; i < kSampleCount; ++i) {
        if (kSampleRows[i].kind == kind) return i;
    }
    return -1;
}

// The control copies the caption into the local buffer, at most 63 characters and the terminator.
// The tab is counted from zero.
std::wstring SampleTabText(int tab) {
    wchar_t text[64] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 64;
    SendMessageW(settings_window::SampleControl(SampleOfKind(kTabControl)), TCM_GETITEMW, tab,
                 reinterpret_cast<LPARAM>(&item));
    return text;
}

std::wstring ColumnText(HWND list, int column) {
    wchar_t text[64] = {};
    LVCOLUMNW info{};
    info.mask = LVCF_TEXT;
    info.pszText = text;
    info.cchTextMax = 64;
    SendMessageW(list, LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(&info));
    return text;
}

// A tree's item is asked for by handle, not by index, so the first top-level item is fetched
// before its text can be read.
std::wstring TreeRootText(HWND tree) {
    wchar_t text[64] = {};
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    item.pszText = text;
    item.cchTextMax = 64;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return text;
}

// With no key stored, only the reported UI language differs between the rounds. 0x0411 gives the
// Japanese caption; 0x0409 and 0x0804 both give the English one, so a UI language without texts of
// its own falls to English.
TEST(Language, WithoutTheKeyTheUiLanguageChoosesThroughTheSeam) {
    const struct {
        LANGID uiLanguage;
        const wchar_t* cancel;
    } cases[] = {{0x0411, L"キャンセル"}, {0x0409, L"Cancel"}, {0x0804, L"Cancel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uiLanguage);
        // Has to come before the form is made, because the language is settled as the program
        // starts.
        NextStartInLanguage(nullptr, c.uiLanguage);
        LiveForm form(nullptr);
        EXPECT_EQ(TextOf(settings_window::Control(IDC_CANCEL_BUTTON)), c.cancel);
        EXPECT_EQ(settings_window::GetControlValue(IDC_LANGUAGE), 0) << "the automatic item";
    }
}

// "en" and "ja" are each paired with the UI language that would give the other captions, so the
// text can only come from the key. "xx" names no language: the list shows the automatic item and
// the UI language decides, here for English.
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
    // The editor is opened before the change, so the later checks read a window that was already
    // labelled in Japanese and has to be relabelled while it stands.
    SendCommand(settings_window::Window(), IDM_EXCLUDED_PROGRAMS);
    Pump();
    ASSERT_NE(ExcludedEditor(), nullptr);
    ASSERT_EQ(TextOf(ExcludedEditor()), L"除外するプログラム");
    // Setting the list only stages the choice; the click on Apply stores the key and relabels.
    // Item 2 stands for "en", 1 for "ja" and 0 for the automatic choice.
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
    // The automatic item reads back as an empty key, not as "ja", although the texts turn
    // Japanese: what is stored is the choice, not the language it led to.
    EXPECT_EQ(LoadLanguageKey(), L"");
    EXPECT_EQ(MenuText(IDM_EXIT), L"終了(&X)");
    EXPECT_EQ(TextOf(ExcludedEditor()), L"除外するプログラム");
}

// The samples' items and the status window's columns are texts too; the status
// window's buttons fit their new captions.
TEST(Language, ApplyRelabelsTheSamplesAndTheStatusWindow) {
    StyleSettings record{};
    LiveForm form(&record);
    // The handles of sample controls are taken below, so the window's parts are all made first.
    settings_window::MakeEveryPart();
    SendCommand(settings_window::Window(), IDM_STATUS);
    Pump();
    ASSERT_NE(StatusWindow(), nullptr);
    HWND refresh = nullptr;
    // The button is looked up by its Japanese caption while it still has it. The handle is kept,
    // since after Apply the same search would find nothing.
    for (HWND child = GetWindow(StatusWindow(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (TextOf(child) == L"最新の情報に更新(&R)") refresh = child;
    }
    ASSERT_NE(refresh, nullptr);
    // Measured before Apply, for the comparison at the end: the English caption is shorter, so a
    // button that kept this width was relabelled but not laid out again.
    const int japaneseWidth = WidthOf(refresh);
    HWND list = settings_window::SampleControl(SampleOfKind(kListView));
    HWND tree = settings_window::SampleControl(SampleOfKind(kTreeView));
    HWND statusList = FindWindowExW(StatusWindow(), nullptr, WC_LISTVIEWW, nullptr);
    ASSERT_EQ(SampleTabText(0), L"一般");
    ASSERT_EQ(ListViewCellText(list, 0, 0), L"報告書");
    settings_window::SetControlValue(IDC_LANGUAGE, 2);
    Click(IDC_APPLY_BUTTON);
    // Each sample owns a block of kIdsPerSample ids, counted from kFirstSampleId in table order.
    // The first id of the list view's block is its label, a sibling of the list, hence the lookup
    // through the parent.
    EXPECT_EQ(TextOf(GetDlgItem(GetParent(list), kFirstSampleId + SampleOfKind(kListView) * kIdsPerSample)), L"Sample");
    EXPECT_EQ(SampleTabText(2), L"Details");
    EXPECT_EQ(ColumnText(list, 1), L"Type");
    EXPECT_EQ(ListViewCellText(list, 1, 1), L"Picture");
    EXPECT_EQ(TreeRootText(tree), L"Documents");
    EXPECT_EQ(TextOf(StatusWindow()), L"Status");
    EXPECT_EQ(TextOf(refresh), L"&Refresh");
    EXPECT_EQ(ColumnText(statusList, 4), L"State");
    EXPECT_LT(WidthOf(refresh), japaneseWidth) << "laid out again for the shorter caption";
}

// The marks of the pause are texts too: the caption's and the tray tip's.
TEST(Language, ApplyWhilePausedRelabelsTheCaptionAndTheTipWithTheirMarks) {
    // The tray tip is no window's text, so it is read from the last notification recorded. If
    // Apply sent none, that record would still hold the tip in the language before.
    StyleSettings record{};
    LiveForm form(&record);
    SendCommand(settings_window::Window(), IDM_PAUSE);
    Pump();
    ASSERT_EQ(TextOf(settings_window::Window()), L"TOLVANI コモンコントロール拡張 (一時停止中)");
    settings_window::SetControlValue(IDC_LANGUAGE, 2);
    Click(IDC_APPLY_BUTTON);
    EXPECT_EQ(TextOf(settings_window::Window()), L"TOLVANI Common Controls Extender (Paused)");
    EXPECT_EQ(std::wstring(Recorded().notify.back().record.szTip), L"TOLVANI (Paused)");
    // This time Japanese is chosen by its own item and not by the automatic one. The program is
    // still paused, so both marks have to come back in Japanese.
    settings_window::SetControlValue(IDC_LANGUAGE, 1);
    Click(IDC_APPLY_BUTTON);
    EXPECT_EQ(TextOf(settings_window::Window()), L"TOLVANI コモンコントロール拡張 (一時停止中)");
    EXPECT_EQ(std::wstring(Recorded().notify.back().record.szTip), L"TOLVANI (一時停止中)");
}

// The form starts with the key "ja", which is item 1. Item 2 is staged and then dropped, so the
// list, the key and the captions must all show the starting state.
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
