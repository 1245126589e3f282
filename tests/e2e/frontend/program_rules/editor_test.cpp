// The editor of the program rules in the real program, driven by keys through the
// program's own loop: a rule added with its dialog reaches the file, and the next
// start shows it.
#include <gtest/gtest.h>

#include "find_window.h"
#include "tolvani_run.h"
#include "wait_until.h"

namespace {

constexpr char kEditorClass[] = "TolvaniProgramRules";
constexpr char kRuleClass[] = "TolvaniProgramRule";
constexpr int kListId = 4;
constexpr int kPatternId = 13;

// The rules as they stand in the file, with "(none)" for an absent key, so the test can tell what
// is saved from what the editor merely shows.
std::wstring StoredRules(TolvaniRun& run) {
    wchar_t value[8192];
    GetPrivateProfileStringW(UserSection().c_str(), L"ProgramRules", L"(none)", value, 8192,
                             run.settingsPath().c_str());
    return value;
}

// A window is there before its controls are; it is shown once they are filled.
HWND ShownWindow(TolvaniRun& run, const char* windowClass) {
    HWND window = e2e::waitForTopWindow(run.threadId(), windowClass, 10000);
    return window != nullptr && e2e::waitUntil([&] { return IsWindowVisible(window) != FALSE; }) ? window : nullptr;
}

HWND OpenEditor(TolvaniRun& run) {
    run.command(IDM_PROGRAM_RULES);
    return ShownWindow(run, kEditorClass);
}

// Goes through the program's queue so that its loop can hand the key to the dialog manager; a sent
// message would skip that step.
void PostKey(HWND control, WPARAM key) {
    PostMessageW(control, WM_KEYDOWN, key, 1);
    PostMessageW(control, WM_KEYUP, key, 0xC0000001);
}

// Alt and the letter, as the dialog manager takes an access key.
void PostAccessKey(HWND control, wchar_t letter) { PostMessageW(control, WM_SYSCHAR, letter, 1u << 29); }

// Rows are read one at a time from the other process. A count that times out stays 0 and gives no
// rows; a row that times out is an empty string.
std::vector<std::wstring> Rows(HWND list) {
    std::vector<std::wstring> rows;
    DWORD_PTR count = 0;
    SendMessageTimeoutW(list, LB_GETCOUNT, 0, 0, SMTO_NORMAL, 5000, &count);
    for (DWORD_PTR i = 0; i < count; ++i) {
        wchar_t text[512] = {};
        DWORD_PTR length = 0;
        SendMessageTimeoutW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000, &length);
        rows.push_back(text);
    }
    return rows;
}

TEST(RulesEditor, ARuleAddedByKeysIsWrittenAndTheNextStartShowsIt) {
    TolvaniRun run(L"rules-editor");
    run.writeSettings(Fields(kStyleSettingsFieldCount, 0));
    // A pattern with nothing after its ">" is a rule that has no styles, which the list shows as
    // "なし".
    WritePrivateProfileStringW(UserSection().c_str(), L"ProgramRules", L"*>", run.settingsPath().c_str());
    ASSERT_TRUE(run.start());
    HWND editor = OpenEditor(run);
    ASSERT_NE(editor, nullptr);
    HWND list = GetDlgItem(editor, kListId);
    EXPECT_EQ(Rows(list), std::vector<std::wstring>{L"*\tなし"});

    PostAccessKey(list, L'a');
    HWND rule = ShownWindow(run, kRuleClass);
    ASSERT_NE(rule, nullptr) << "Alt+A did not reach the dialog manager";
    HWND pattern = GetDlgItem(rule, kPatternId);
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(pattern, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"notepad.exe"), SMTO_NORMAL, 5000, &ignored);
    // The two access keys tick list view and single click, which the row below shows by name and
    // the file stores as LV,CLICK.
    PostAccessKey(pattern, L'l');
    PostAccessKey(pattern, L's');
    PostKey(pattern, VK_RETURN);
    ASSERT_TRUE(e2e::waitUntil([&] { return !IsWindow(rule); })) << "Enter did not press the dialog's OK";
    // The row may be added after the rule dialog has gone, so the list is polled before its
    // content is compared.
    EXPECT_TRUE(e2e::waitUntil([&] { return Rows(list).size() == 2; }));
    EXPECT_EQ(Rows(list), (std::vector<std::wstring>{L"*\tなし", L"notepad.exe\tリストビュー、シングルクリック"}));
    EXPECT_EQ(StoredRules(run), L"*>") << "only the editor's OK writes";

    PostKey(list, VK_RETURN);
    ASSERT_TRUE(e2e::waitUntil([&] { return !IsWindow(editor); })) << "Enter in the list did not press OK";
    // The old rule keeps its place and the new one follows after a bar: pattern, ">", then the
    // flags joined by commas.
    EXPECT_EQ(StoredRules(run), L"*>|notepad.exe>LV,CLICK");
    run.command(IDM_EXIT);
    ASSERT_NE(run.waitExit(), -1);

    // The same run started again reads the same settings file, so the second row can only have
    // come from what OK wrote.
    ASSERT_TRUE(run.start());
    editor = OpenEditor(run);
    ASSERT_NE(editor, nullptr);
    list = GetDlgItem(editor, kListId);
    EXPECT_EQ(Rows(list), (std::vector<std::wstring>{L"*\tなし", L"notepad.exe\tリストビュー、シングルクリック"}));
    PostKey(list, VK_ESCAPE);
    ASSERT_TRUE(e2e::waitUntil([&] { return !IsWindow(editor); })) << "Esc did not cancel";
    EXPECT_EQ(StoredRules(run), L"*>|notepad.exe>LV,CLICK");
    run.command(IDM_EXIT);
    EXPECT_NE(run.waitExit(), -1);
}

}  // namespace
