// The about page, the about box and the help document.
#include <gtest/gtest.h>

#include "dialog_probe.h"
#include "menu_probe.h"
#include "notepad_windows.h"
#include "system_paths.h"
#include "tolvani_run.h"
#include "wait_until.h"

namespace {

// The values don't matter in these tests, but the file does: a start with a settings file stays in
// the tray. The help test writes none, so its window comes up by itself.
const Fields kStored(kStyleSettingsFieldCount, 0);
const wchar_t kProductName[] = L"TOLVANI コモンコントロール拡張";
const wchar_t kCopyright[] = L"Copyright (C) 2026 TOLVANI Project";

bool Contains(const std::wstring& text, const wchar_t* part) { return text.find(part) != std::wstring::npos; }

// The icon handle the window answers with. A window that has no icon and one that doesn't answer
// in time both give null, because `icon` keeps its 0 when the send fails.
HICON IconOf(HWND window, UINT message, WPARAM wParam) {
    DWORD_PTR icon = 0;
    SendMessageTimeoutW(window, message, wParam, 0, SMTO_NORMAL, e2e::kDefaultTimeoutMs, &icon);
    return reinterpret_cast<HICON>(icon);
}

TEST(About, ThePageAndCaptionShowTheVersionResource) {
    TolvaniRun run(L"about-page");
    run.writeSettings(kStored);
    ASSERT_TRUE(run.start());
    const struct {
        const char* what;
        HWND window;
        const wchar_t* text;
    } texts[] = {
        {"caption", run.window(), kProductName},
        {"IDC_ABOUT_NAME", run.control(IDC_ABOUT_NAME), kProductName},
        {"IDC_ABOUT_VERSION", run.control(IDC_ABOUT_VERSION), L"Version 0.90.0012"},
        {"IDC_ABOUT_COPYRIGHT", run.control(IDC_ABOUT_COPYRIGHT), kCopyright},
        {"IDC_ABOUT_DESCRIPTION", run.control(IDC_ABOUT_DESCRIPTION), L"コモンコントロールの表示形式を拡張変更します"},
    };
    for (const auto& t : texts) EXPECT_EQ(TextOf(t.window), t.text) << t.what;
    // Wine answers WM_GETICON from another process with null, so the icon is compared
    // where it is shown: here and in the about box.
    EXPECT_NE(IconOf(run.control(IDC_ABOUT_ICON), STM_GETICON, 0), nullptr) << "IDC_ABOUT_ICON shows no icon";
}

// The about box's static holding `icon`, if any.
bool ShowsIcon(HWND box, HICON icon) {
    // Looks at direct children only, in z-order. A child without an icon answers null, so a null
    // `icon` would match the first such child; callers must rule that out before asking.
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (IconOf(child, STM_GETICON, 0) == icon) return true;
    return false;
}

TEST(About, TheAboutBoxOpensFromTheTrayMenuWhileHidden) {
    TolvaniRun run(L"about-box");
    run.writeSettings(kStored);
    ASSERT_TRUE(run.start());
    run.postTrayEvent(WM_RBUTTONDOWN);
    HWND menu = WaitForPopupMenu(run.threadId(), 5000);
    ASSERT_NE(menu, nullptr);
    // The menu is driven by its mnemonic, as a user would, and the main window is never shown; the
    // check of run.hidden() below relies on that.
    TypeMenuChar(menu, L'a');
    HWND box = WaitForDialog(run.threadId(), 10000);
    ASSERT_NE(box, nullptr) << "no about box";
    // Wine's about box shows the application text whole, "#" and all.
    const std::wstring texts = AllTextsOf(box);
    EXPECT_TRUE(Contains(texts, L"TOLVANI")) << testing::PrintToString(texts);
    EXPECT_TRUE(Contains(texts, L"v0.90")) << testing::PrintToString(texts);
    EXPECT_TRUE(Contains(texts, kCopyright)) << testing::PrintToString(texts);
    const HICON icon = IconOf(run.control(IDC_ABOUT_ICON), STM_GETICON, 0);
    EXPECT_TRUE(icon && ShowsIcon(box, icon)) << "the about box does not show the window's icon";
    EXPECT_TRUE(run.hidden());
    EXPECT_TRUE(CloseDialog(box));
    // Opening and closing the box hands the engine nothing, so the log still holds just the calls
    // of the start.
    EXPECT_EQ(run.log().size(), kStartCalls) << Describe(run.log());
}

TEST(About, HelpWarnsWhileTheDocumentIsMissingAndOpensItOnceThere) {
    const TextFileAssociation association;
    TolvaniRun run(L"help");
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(e2e::waitUntil([&] { return run.shownNormal(); }));
    const std::vector<HWND> before = Notepads();
    // The Japanese help beside it is not the English one.
    ASSERT_TRUE(CopyFileW(Paths().help.c_str(), run.file(L"TOLVANI.TXT").c_str(), FALSE));

    PostMessageW(run.control(IDC_HELP_BUTTON), BM_CLICK, 0, 0);
    HWND warning = WaitForDialog(run.threadId(), 10000);
    ASSERT_NE(warning, nullptr) << "no warning";
    EXPECT_EQ(TextOf(warning), L"TOLVANI");
    // No settings file, so the prefix's UI language, English, chose the texts.
    EXPECT_EQ(MessageBoxText(warning), L"The help file cannot be found.");
    ASSERT_TRUE(CloseDialog(warning));
    EXPECT_EQ(NewNotepad(before), nullptr);

    // Names on disk are matched without regard to case; English opens the English help.
    ASSERT_TRUE(CopyFileW(Paths().englishHelp.c_str(), run.file(L"tolvani.en.txt").c_str(), FALSE));
    PostMessageW(run.control(IDC_HELP_BUTTON), BM_CLICK, 0, 0);
    HWND notepad = nullptr;
    EXPECT_TRUE(e2e::waitUntil([&] { return (notepad = NewNotepad(before)) != nullptr; }, 10000))
        << "the document was not opened";
    EXPECT_FALSE(DialogOpen(run.threadId())) << "warned although the document is there";
    if (notepad) {
        std::wstring title = TextOf(notepad);
        CharLowerW(&title[0]);
        EXPECT_TRUE(Contains(title, L"tolvani.en.txt")) << testing::PrintToString(title);
        CloseAndWait(notepad);
    }
}

}  // namespace
