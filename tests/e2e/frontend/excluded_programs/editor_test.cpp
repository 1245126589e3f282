// The editor of the excluded programs in the real program: the list reaches the
// engine before the hooks, and the program's own message loop gives the editor its
// keys (Enter on a button is OK, Esc in the list is Cancel).
#include <gtest/gtest.h>

#include "find_window.h"
#include "tolvani_run.h"
#include "wait_until.h"

namespace {

constexpr char kEditorClass[] = "TolvaniExcludedPrograms";
constexpr int kListId = 4;
constexpr int kOkId = 1;

std::wstring StoredValue(TolvaniRun& run) {
    wchar_t value[8192];
    GetPrivateProfileStringW(UserSection().c_str(), L"ExcludedPrograms", L"(none)", value, 8192,
                             run.settingsPath().c_str());
    return value;
}

std::wstring TextOf(HWND control) {
    wchar_t text[8192] = {};
    DWORD_PTR length = 0;
    SendMessageTimeoutW(control, WM_GETTEXT, 8192, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000, &length);
    return text;
}

HWND OpenEditor(TolvaniRun& run) {
    run.command(IDM_EXCLUDED_PROGRAMS);
    return e2e::waitForTopWindow(run.threadId(), kEditorClass, 10000);
}

void PostKey(HWND control, WPARAM key) {
    PostMessageW(control, WM_KEYDOWN, key, 1);
    PostMessageW(control, WM_KEYUP, key, 0xC0000001);
}

TEST(ExcludedEditor, TheListGoesFirstAndTheLoopGivesTheEditorItsKeys) {
    TolvaniRun run(L"excluded-editor");
    run.writeSettings(Fields(kStyleSettingsFieldCount, 0));
    WritePrivateProfileStringW(UserSection().c_str(), L"ExcludedPrograms", L"a.exe|b*.exe", run.settingsPath().c_str());
    ASSERT_TRUE(run.start());
    std::vector<ZarvoCall> log = run.log();
    ASSERT_EQ(log.size(), kStartCalls) << Describe(log);
    EXPECT_EQ(log[0].name, "ZARVOSetExcludedPrograms");
    EXPECT_EQ(log[0].text, L"a.exe|b*.exe");
    EXPECT_EQ(log[2].name, "ZARVOSetHook");

    HWND editor = OpenEditor(run);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(TextOf(GetDlgItem(editor, kListId)), L"a.exe\r\nb*.exe");
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(GetDlgItem(editor, kListId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"c.exe\r\nC:\\Games\\*"),
                        SMTO_NORMAL, 5000, &ignored);
    PostKey(GetDlgItem(editor, kOkId), VK_RETURN);
    ASSERT_TRUE(e2e::waitUntil([&] { return !IsWindow(editor); })) << "Enter did not reach the dialog manager";
    EXPECT_TRUE(e2e::waitUntil([&] { return run.log().size() == kStartCalls + 1; })) << Describe(run.log());
    log = run.log();
    EXPECT_EQ(log.back().name, "ZARVOSetExcludedPrograms");
    EXPECT_EQ(log.back().text, L"c.exe|C:\\Games\\*");
    EXPECT_EQ(StoredValue(run), L"c.exe|C:\\Games\\*");

    editor = OpenEditor(run);
    ASSERT_NE(editor, nullptr);
    SendMessageTimeoutW(GetDlgItem(editor, kListId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"d.exe"), SMTO_NORMAL,
                        5000, &ignored);
    PostKey(GetDlgItem(editor, kListId), VK_ESCAPE);
    ASSERT_TRUE(e2e::waitUntil([&] { return !IsWindow(editor); })) << "Esc in the list did not cancel";
    EXPECT_EQ(run.log().size(), kStartCalls + 1) << Describe(run.log());
    EXPECT_EQ(StoredValue(run), L"c.exe|C:\\Games\\*");

    run.command(IDM_EXIT);
    EXPECT_NE(run.waitExit(), -1);
}

}  // namespace
