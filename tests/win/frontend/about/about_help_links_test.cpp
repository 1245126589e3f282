// The about box, the help document and the two links: what is handed to the shell.
#include <gtest/gtest.h>

#include "about/about_box.h"
#include "ground/ansi_text.h"
#include "lifecycle_fixture.h"
#include "settings/settings_file.h"
#include "window/settings_window.h"
#include "window/window_showing.h"

namespace {

// Wide, so the Japanese title shows on every code page (the same bytes on 932 and 1252),
// with '#' parting the title bar's text from the version line.
TEST(AboutBox, TitleVersionCopyrightAndIconOfTheWindowShownOrHidden) {
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        LiveForm form(nullptr);
        if (shown) settings_window::ShowSettingsWindow();
        SendCommand(form.window(), IDM_ABOUT);
        ASSERT_EQ(Recorded().about.size(), 1u);
        const AboutCall& call = Recorded().about[0];
        EXPECT_EQ(call.owner, form.window());
        EXPECT_EQ(call.application, L"TOLVANIのバージョン情報#TOLVANI v0.90");
        EXPECT_EQ(call.other, L"Copyright (C) 2026 TOLVANI Project");
        EXPECT_EQ(call.icon, form.icon());
        EXPECT_EQ(ShowAboutBox(form.window()), 7) << "the shell's result comes back";
        EXPECT_EQ(EngineLog().size(), kStartCalls);
    }
}

struct DialogSeen {
    HWND owner;
    HWND dialog = nullptr;
    bool modal = false;
};
DialogSeen g_seen{};

BOOL CALLBACK CloseIfOwnedDialog(HWND window, LPARAM) {
    if (GetWindow(window, GW_OWNER) != g_seen.owner || !IsWindowVisible(window)) return TRUE;
    g_seen.dialog = window;
    g_seen.modal = !IsWindowEnabled(g_seen.owner);
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

void CALLBACK CloseAboutDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), CloseIfOwnedDialog, 0);
    if (g_seen.dialog != nullptr) KillTimer(nullptr, timer);
}

TEST(AboutBox, TheSystemDialogOpensModalOverTheWindowAndReturnsWhenClosed) {
    LiveForm form(nullptr);
    settings_window::ShowSettingsWindow();
    Recorded().realAbout = true;
    g_seen = DialogSeen{form.window()};
    SetTimer(nullptr, 0, 50, CloseAboutDialog);
    EXPECT_NE(ShowAboutBox(form.window()), 0);
    EXPECT_NE(g_seen.dialog, nullptr);
    EXPECT_TRUE(g_seen.modal);
    EXPECT_TRUE(IsWindowEnabled(form.window()));
}

class HelpDocument : public testing::Test {
protected:
    void TearDown() override {
        for (const std::wstring& name : {DocumentName(L".TXT")}) DeleteFileW(name.c_str());
    }
    // The program's base name with the given extension, in the program's folder.
    static std::wstring DocumentName(const std::wstring& extension, bool upperCase = false) {
        wchar_t path[MAX_PATH];
        std::wstring file(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
        std::wstring base = file.substr(file.find_last_of(L'\\') + 1);
        base.erase(base.find_last_of(L'.'));
        if (upperCase) CharUpperW(&base[0]);
        return TestFolderPath() + base + extension;
    }
};

TEST_F(HelpDocument, FoundInAnyLetterCaseAndOpenedByTheShell) {
    const std::wstring names[] = {DocumentName(L".TXT"), DocumentName(L".txt"), DocumentName(L".Txt", true)};
    for (const std::wstring& name : names) {
        SCOPED_TRACE(ToAnsi(name));
        HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        CloseHandle(file);
        LiveForm form(nullptr);
        SendCommand(form.window(), IDC_HELP_BUTTON);
        ASSERT_EQ(Recorded().execute.size(), 1u);
        const ExecuteCall& call = Recorded().execute[0];
        EXPECT_EQ(call.owner, form.window());
        EXPECT_EQ(call.operation, L"open");
        EXPECT_EQ(call.file, DocumentName(L".TXT"));
        EXPECT_TRUE(call.nullParameters);
        EXPECT_EQ(call.directory, L"");
        EXPECT_EQ(call.show, SW_SHOW);
        EXPECT_TRUE(Recorded().messageBox.empty());
        DeleteFileW(name.c_str());
    }
}

TEST_F(HelpDocument, MissingItWarnsAndOpensNothingPutInPlaceItOpensWithoutARestart) {
    LiveForm form(nullptr);
    settings_window::ShowSettingsWindow();
    SendCommand(form.window(), IDC_HELP_BUTTON);
    EXPECT_TRUE(Recorded().execute.empty());
    ASSERT_EQ(Recorded().messageBox.size(), 1u);
    const MessageBoxCall& box = Recorded().messageBox[0];
    EXPECT_EQ(box.owner, form.window());
    EXPECT_EQ(box.text, L"ドキュメントファイルが見つかりません.");
    EXPECT_EQ(box.caption, L"TOLVANI");
    EXPECT_EQ(box.type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
    EXPECT_TRUE(IsWindowVisible(form.window()));

    HANDLE file = CreateFileW(DocumentName(L".TXT").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(file);
    SendCommand(form.window(), IDC_HELP_BUTTON);
    EXPECT_EQ(Recorded().execute.size(), 1u);
    EXPECT_EQ(Recorded().messageBox.size(), 1u);
}

// A system with no viewer for .txt files: the shell's failure is said, with the file
// and the reason, and Notepad from the system folder opens it if the user wants.
TEST_F(HelpDocument, WhenTheShellCannotOpenItTheWarningNamesFileAndReasonAndOffersNotepad) {
    struct Case {
        const char* what;
        INT_PTR shellResult;
        const wchar_t* reason;
        int answer;
    } cases[] = {
        {"no program for .txt, Notepad chosen", SE_ERR_NOASSOC,
         L"この種類のファイルを開くプログラムが関連付けられていません。", IDYES},
        {"access denied, Notepad refused", SE_ERR_ACCESSDENIED, L"アクセスが拒否されました。", IDNO},
        {"an unlisted answer", 17, L"エラー 17 が返されました。", IDNO},
    };
    HANDLE file = CreateFileW(DocumentName(L".TXT").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(file);
    wchar_t system[MAX_PATH];
    const std::wstring notepad = std::wstring(system, GetSystemDirectoryW(system, MAX_PATH)) + L"\\notepad.exe";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LiveForm form(nullptr);
        Recorded().executeResults = {c.shellResult};
        Recorded().messageBoxAnswer = c.answer;
        SendCommand(form.window(), IDC_HELP_BUTTON);
        ASSERT_EQ(Recorded().messageBox.size(), 1u);
        const MessageBoxCall& box = Recorded().messageBox[0];
        EXPECT_EQ(box.owner, form.window());
        EXPECT_EQ(box.text, L"ヘルプを開けませんでした。\n" + DocumentName(L".TXT") + L"\n" + c.reason +
                                L"\n\nメモ帳で開きますか?");
        EXPECT_EQ(box.type, static_cast<UINT>(MB_YESNO | MB_ICONWARNING));
        ASSERT_EQ(Recorded().execute.size(), c.answer == IDYES ? 2u : 1u);
        if (c.answer == IDYES) {
            const ExecuteCall& call = Recorded().execute[1];
            EXPECT_EQ(call.file, notepad);
            EXPECT_EQ(call.parameters, L"\"" + DocumentName(L".TXT") + L"\"");
            EXPECT_EQ(call.operation, L"open");
        }
    }
}

TEST(Links, ALeftPressOnALinkOpensItsAddressOtherButtonsNothing) {
    struct Case {
        ControlId link;
        const wchar_t* address;
    } cases[] = {
        {IDC_HOME_PAGE_LINK, L"http://tolvani.example.org/"},
        {IDC_MAIL_LINK, L"mailto:tolvani@example.org"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        LiveForm form(nullptr);
        HWND link = settings_window::Control(c.link);
        SendMessageW(link, WM_RBUTTONDOWN, MK_RBUTTON, 0);
        SendMessageW(link, WM_RBUTTONUP, 0, 0);
        EXPECT_TRUE(Recorded().execute.empty());
        SendMessageW(link, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessageW(link, WM_LBUTTONUP, 0, 0);
        ASSERT_EQ(Recorded().execute.size(), 1u);
        const ExecuteCall& call = Recorded().execute[0];
        EXPECT_EQ(call.owner, form.window());
        EXPECT_EQ(call.operation, L"open");
        EXPECT_EQ(call.file, c.address);
        EXPECT_TRUE(call.nullParameters);
        EXPECT_EQ(call.directory, L"");
        EXPECT_EQ(call.show, SW_SHOW);
        EXPECT_TRUE(Recorded().messageBox.empty()) << "an opened link is said to have failed";
    }
}

// As the help: a link the shell cannot open is said, with its address and the reason.
TEST(Links, ALinkTheShellCannotOpenIsSaidWithItsAddress) {
    const struct {
        ControlId link;
        const wchar_t* address;
        INT_PTR shellResult;
        const wchar_t* reason;
    } cases[] = {
        {IDC_HOME_PAGE_LINK, L"http://tolvani.example.org/", SE_ERR_NOASSOC,
         L"この種類のファイルを開くプログラムが関連付けられていません。"},
        {IDC_MAIL_LINK, L"mailto:tolvani@example.org", SE_ERR_NOASSOC,
         L"この種類のファイルを開くプログラムが関連付けられていません。"},
        {IDC_MAIL_LINK, L"mailto:tolvani@example.org", 0, L"メモリまたはリソースが足りません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        LiveForm form(nullptr);
        Recorded().executeResults = {c.shellResult};
        HWND link = settings_window::Control(c.link);
        SendMessageW(link, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessageW(link, WM_LBUTTONUP, 0, 0);
        ASSERT_EQ(Recorded().messageBox.size(), 1u);
        const MessageBoxCall& box = Recorded().messageBox[0];
        EXPECT_EQ(box.owner, form.window());
        EXPECT_EQ(box.text.rfind(L"リンク先を開けませんでした。\n" + std::wstring(c.address) + L"\n", 0), 0u)
            << box.text;
        EXPECT_NE(box.text.find(c.reason), std::wstring::npos) << box.text;
        EXPECT_EQ(box.type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
    }
}

}  // namespace
