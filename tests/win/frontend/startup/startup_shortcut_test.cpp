// "Windows の起動時に開始(&W)": the real TOLVANI.lnk in the prefix's Startup folder,
// chosen from the tray menu, and the mark the menu shows for what lies there.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "lifecycle_fixture.h"
#include "shell_link_file.h"
#include "startup_folder.h"
#include "tray/tray_notify.h"
#include "window/settings_window.h"
#include "window/window_showing.h"

namespace {

// GetModuleFileNameW returns the number of characters it wrote, so pointer and length together
// build the string without a search for the terminator.
std::wstring OwnPath() {
    wchar_t path[MAX_PATH];
    return std::wstring(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
}

// Takes the last character off TestFolderPath(), because the shortcut's working folder is compared
// with this text exactly.
std::wstring OwnFolder() {
    const std::wstring folder = TestFolderPath();
    return folder.substr(0, folder.size() - 1);
}

// CharUpperBuffW works in place on a counted buffer. The parameter is taken by value, so the
// caller's string keeps its case.
std::wstring UpperCase(std::wstring text) {
    CharUpperBuffW(&text[0], static_cast<DWORD>(text.size()));
    return text;
}

bool Marked() {
    return (GetMenuState(settings_window::PopupMenu(), IDM_START_WITH_WINDOWS, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

// Opens the menu from the tray icon, the window hidden, and answers it. The mark is
// first set the other way round, so only what the opening computes can pass.
bool MarkWhenOpened(HWND window, PopupAnswer answer, bool expected) {
    CheckMenuItem(settings_window::PopupMenu(), IDM_START_WITH_WINDOWS,
                  MF_BYCOMMAND | (expected ? MF_UNCHECKED : MF_CHECKED));
    // The answer must be set before the tray message goes out, since the menu is opened and
    // answered within the SendMessageW and Pump that follow.
    const PopupSeen& popups = WatchPopups(answer);
    SendMessageW(window, kTrayCallbackMessage, 1, WM_RBUTTONDOWN);
    Pump();
    EXPECT_EQ(popups.count, 1) << "the tray menu did not open";
    // Starts a new watch that chooses nothing, so that a later menu is not answered with this
    // choice. The count has to be read before this call.
    WatchPopups(PopupAnswer::Cancel);
    // This is the mark as computed on opening. A choice made in the same menu shows only at the
    // next opening: the call that creates the shortcut still returns false.
    return Marked();
}

// The expectations report which field differs, and the returned value repeats the verdict for the
// caller. Paths are compared exactly, case included.
bool ShortcutToThisProgram() {
    const e2e::ShortcutFields shortcut = e2e::ReadShortcut(e2e::StartupShortcut());
    EXPECT_TRUE(shortcut.loaded) << "no shortcut there";
    EXPECT_EQ(shortcut.target, OwnPath());
    EXPECT_EQ(shortcut.workingFolder, OwnFolder());
    return shortcut.loaded && shortcut.target == OwnPath() && shortcut.workingFolder == OwnFolder();
}

// A folder or a read-only file of that name has attributes too, so only a name with nothing behind
// it passes.
bool NothingThere() { return GetFileAttributesW(e2e::StartupShortcut().c_str()) == INVALID_FILE_ATTRIBUTES; }

TEST(StartupShortcut, ChosenItMakesTheShortcutAndShowsTheMarkChosenAgainItDeletesIt) {
    // Declared before the form and therefore destroyed after it: the program's window is gone by
    // the time the guard's destructor runs.
    e2e::StartupShortcutGuard guard;
    LiveForm form(nullptr);
    ASSERT_FALSE(IsWindowVisible(form.window()));

    EXPECT_FALSE(MarkWhenOpened(form.window(), PopupAnswer::AccessKeyW, false));
    EXPECT_TRUE(ShortcutToThisProgram());
    EXPECT_TRUE(MarkWhenOpened(form.window(), PopupAnswer::Cancel, true));

    // The pages' menu is the same menu, marked the same way.
    settings_window::ShowSettingsWindow();
    Pump();
    // Takes the mark off by hand, so that it can come back only if opening the page's menu
    // computes it again.
    CheckMenuItem(settings_window::PopupMenu(), IDM_START_WITH_WINDOWS, MF_BYCOMMAND | MF_UNCHECKED);
    WatchPopups(PopupAnswer::Cancel);
    SendMessageW(settings_window::Control(PageId(0)), WM_RBUTTONDOWN, 0, MAKELPARAM(396, 268));
    Pump();
    EXPECT_TRUE(Marked()) << "page menu";
    // Minimizing hides the window again, the state in which MarkWhenOpened is meant to open the
    // tray menu.
    ShowWindow(form.window(), SW_MINIMIZE);
    Pump();

    EXPECT_TRUE(MarkWhenOpened(form.window(), PopupAnswer::AccessKeyW, true));
    EXPECT_TRUE(NothingThere());
    EXPECT_FALSE(MarkWhenOpened(form.window(), PopupAnswer::Cancel, false));
    EXPECT_TRUE(Recorded().messageBox.empty());
    EXPECT_EQ(EngineLog().size(), kStartCalls) << "the engine plays no part";
}

// What a TOLVANI.lnk found there shows and what choosing the item does with it.
TEST(StartupShortcut, WhatLiesThereDecidesTheMarkAndTheChoice) {
    enum Found { Elsewhere, OursInOtherCase, OursReadOnly, AFolder };
    enum Result { MadeOurs, Deleted, LeftAsItWas };
    struct Case {
        const char* name;
        // What is laid out, the mark at the first opening, what the choice leaves there, and the
        // mark at the second opening.
        Found found;
        bool marked;
        Result result;
        bool markedAfter;
        const wchar_t* failure;  // the message's first line, or nullptr
    } cases[] = {
        {"a shortcut to another program", Elsewhere, false, MadeOurs, true, nullptr},
        {"ours, named in other case", OursInOtherCase, true, Deleted, false, nullptr},
        {"ours, read-only", OursReadOnly, true, LeftAsItWas, true,
         L"スタートアップのショートカットを削除できませんでした."},
        {"a folder of that name", AFolder, false, LeftAsItWas, false,
         L"スタートアップにショートカットを作成できませんでした."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        e2e::StartupShortcutGuard guard;
        LiveForm form(nullptr);
        // Laid out while the program runs, as another program or the user would.
        const std::wstring path = e2e::StartupShortcut();
        switch (c.found) {
            case Elsewhere: ASSERT_TRUE(e2e::WriteShortcut(path, L"C:\\windows\\notepad.exe", L"C:\\windows")); break;
            case OursInOtherCase:
                ASSERT_TRUE(e2e::WriteShortcut(path, UpperCase(OwnPath()), OwnFolder()));
                // If the shortcut had stored the path in its usual case, this row would pass
                // without testing a comparison that ignores case.
                ASSERT_NE(e2e::ReadShortcut(path).target, OwnPath()) << "the case was not kept";
                break;
            case OursReadOnly:
                ASSERT_TRUE(e2e::WriteShortcut(path, OwnPath(), OwnFolder()));
                // Windows refuses to delete a read-only file, which brings about the failure this
                // row expects.
                ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
                break;
            case AFolder: ASSERT_TRUE(CreateDirectoryW(path.c_str(), nullptr)); break;
        }
        // Taken before the choice, so LeftAsItWas can tell that the read-only file or the folder
        // is still there with the same attributes.
        const DWORD attributes = GetFileAttributesW(path.c_str());

        EXPECT_EQ(MarkWhenOpened(form.window(), PopupAnswer::AccessKeyW, c.marked), c.marked);
        switch (c.result) {
            case MadeOurs: EXPECT_TRUE(ShortcutToThisProgram()); break;
            case Deleted: EXPECT_TRUE(NothingThere()); break;
            case LeftAsItWas: EXPECT_EQ(GetFileAttributesW(path.c_str()), attributes); break;
        }
        EXPECT_EQ(MarkWhenOpened(form.window(), PopupAnswer::Cancel, c.markedAfter), c.markedAfter);
        if (c.failure == nullptr) {
            EXPECT_TRUE(Recorded().messageBox.empty());
            continue;
        }
        // The menu was opened twice but the item chosen once, so exactly one message is expected.
        ASSERT_EQ(Recorded().messageBox.size(), 1u);
        const MessageBoxCall& shown = Recorded().messageBox[0];
        EXPECT_EQ(shown.owner, form.window());
        EXPECT_EQ(shown.text, std::wstring(c.failure) + L"\n" + path);
        EXPECT_EQ(shown.caption, L"TOLVANI");
        EXPECT_EQ(shown.type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
    }
}

}  // namespace
