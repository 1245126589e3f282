// The editor of the excluded programs, opened from the menu command in the loaded
// program: what OK, Cancel and the keys do to the settings file and the engine.
#include "excluded_programs/excluded_editor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "beside_notepad.h"
#include "excluded_programs/editor_layout.h"
#include "ground/ansi_text.h"
#include "lifecycle_fixture.h"
#include "running_programs/program_menu.h"
#include "running_programs/running_programs.h"
#include "settings/excluded_programs_value.h"
#include "settings/logon_name.h"
#include "unwritable_settings_file.h"
#include "window/settings_window.h"
#include "window/window_showing.h"

namespace {

HWND OpenFromMenu() {
    SendCommand(settings_window::Window(), IDM_EXCLUDED_PROGRAMS);
    Pump();
    return ExcludedEditor();
}

HWND Item(EditorId id) { return GetDlgItem(ExcludedEditor(), id); }

void ClickItem(EditorId id) { SendMessageW(Item(id), BM_CLICK, 0, 0); }

std::wstring ListText() {
    wchar_t text[8192] = {};
    GetWindowTextW(Item(kEditorList), text, 8192);
    return text;
}

// The key's value as the file holds it, or "(none)".
std::wstring StoredValue() {
    wchar_t value[8192];
    GetPrivateProfileStringW(FromAnsi(GetLogonName()).c_str(), L"ExcludedPrograms", L"(none)", value, 8192,
                             IniPath().c_str());
    return value;
}

void Press(HWND control, WPARAM key) {
    PostMessageW(control, WM_KEYDOWN, key, 1);
    PostMessageW(control, WM_KEYUP, key, 0xC0000001);
    Pump();
}

int EditorWindowCount() {
    int count = 0;
    for (HWND w = nullptr; (w = FindWindowExW(nullptr, w, L"TolvaniExcludedPrograms", nullptr)) != nullptr;) ++count;
    return count;
}

TEST(ExcludedEditor, OpensFromTheMenuWithTheFilesListOneEntryALineAndOnlyOnce) {
    const StyleSettings file{};
    LiveForm form(&file, L"notepad.exe| MyTool*.exe |C:\\Games\\*");
    HWND editor = OpenFromMenu();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(IsWindowVisible(editor));
    EXPECT_FALSE(IsWindowVisible(form.window())) << "the settings window stays hidden";
    wchar_t title[64] = {};
    GetWindowTextW(editor, title, 64);
    EXPECT_STREQ(title, L"除外するプログラム");
    EXPECT_EQ(ListText(), L"notepad.exe\r\nMyTool*.exe\r\nC:\\Games\\*");
    EXPECT_EQ(GetFocus(), Item(kEditorList));
    EXPECT_EQ(GetWindow(editor, GW_OWNER), form.window());
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Item(kEditorList), WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_STREQ(font.lfFaceName, L"ＭＳ Ｐゴシック");
    EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET);

    SetFocus(form.window());
    EXPECT_EQ(OpenFromMenu(), editor) << "the open one comes to the front";
    EXPECT_EQ(EditorWindowCount(), 1);
    EXPECT_EQ(GetForegroundWindow(), editor);
    EXPECT_EQ(EngineLog().size(), kStartCalls) << "opening calls nothing";
}

// Each line of the label fits its width whole, and the label holds them all: no line
// is left for the system to wrap, which a Japanese system does inside a word.
TEST(ExcludedEditor, TheLabelsLinesEachFitItsWidthAndItsHeightHoldsThem) {
    const StyleSettings file{};
    LiveForm form(&file, nullptr);
    ASSERT_NE(OpenFromMenu(), nullptr);
    HWND label = Item(kEditorLabel);
    wchar_t text[256] = {};
    GetWindowTextW(label, text, 256);
    RECT client;
    GetClientRect(label, &client);
    HDC dc = GetDC(label);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    int lines = 0;
    for (const wchar_t* line = text; line != nullptr; ++lines) {
        const wchar_t* end = wcschr(line, L'\n');
        RECT extent{};
        DrawTextW(dc, line, end != nullptr ? static_cast<int>(end - line) : -1, &extent, DT_CALCRECT | DT_SINGLELINE);
        EXPECT_LE(extent.right, client.right) << lines;
        line = end != nullptr ? end + 1 : nullptr;
    }
    RECT wrapped = client;
    DrawTextW(dc, text, -1, &wrapped, DT_CALCRECT | DT_WORDBREAK);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(wrapped.bottom, lines * metrics.tmHeight) << "no line wraps";
    EXPECT_LE(wrapped.bottom, client.bottom);
}

TEST(ExcludedEditor, OkWritesTheKeyThenHandsTheListToTheEngineAtOnce) {
    const struct {
        const char* name;
        const wchar_t* typed;
        const wchar_t* stored;  // the key afterwards
        const wchar_t* engine;
    } cases[] = {
        {"trimmed, blank lines dropped", L"  a.exe \r\n\r\n\tC:\\Games\\*\r\nMy Tool.exe\r\n",
         L"a.exe|C:\\Games\\*|My Tool.exe", L"a.exe|C:\\Games\\*|My Tool.exe"},
        {"case as typed", L"NotePad.EXE", L"NotePad.EXE", L"NotePad.EXE"},
        {"paths in quotes, as copied", L"\"C:\\Tools\\a.exe\"\r\n\"C:\\b.exe\"", L"C:\\Tools\\a.exe|C:\\b.exe",
         L"C:\\Tools\\a.exe|C:\\b.exe"},
        {"emptied", L"\r\n  \r\n", L"(none)", L""},
    };
    const StyleSettings file{};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveForm form(&file, L"old.exe");
        ASSERT_NE(OpenFromMenu(), nullptr);
        SetWindowTextW(Item(kEditorList), c.typed);
        ClickItem(kEditorOk);
        Pump();
        EXPECT_EQ(ExcludedEditor(), nullptr) << "OK closes it";
        EXPECT_EQ(StoredValue(), c.stored);
        const std::vector<ZarvoCall> log = EngineLog();
        ASSERT_EQ(log.size(), kStartCalls + 1);
        EXPECT_EQ(log.back().name, "ZARVOSetExcludedPrograms");
        EXPECT_EQ(log.back().text, c.engine);
        const std::string text = ReadBytes(IniPath());
        EXPECT_NE(text.find("boExitFlag=0"), std::string::npos) << "the other keys stay";
    }
}

// A value longer than the limit keeps its whole entries, at the start as in the
// editor; opening says the rest was left out. An OK that changes nothing leaves the
// file's value whole, one after a change writes no part of an entry.
TEST(ExcludedEditor, AValueOverTheLimitKeepsItsWholeEntriesAndTheEditorSaysSo) {
    const std::wstring filler(4094, L'a');
    const struct {
        const char* name;
        std::wstring value;
        std::wstring shown;
        bool cut;
    } cases[] = {
        {"a star crossing the limit", filler + L"|*tool.exe|calc.exe", filler, true},
        {"a separator just past the limit", filler + L"aa|calc.exe", filler + L"aa", true},
        {"exactly the limit", filler + L"|b", filler + L"\r\nb", false},
    };
    const StyleSettings file{};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveForm form(&file, c.value.c_str());
        const std::wstring kept = JoinExcludedValue(SplitEditorLines(c.shown));
        ASSERT_EQ(EngineLog().size(), kStartCalls);
        EXPECT_EQ(EngineLog()[0].text, kept) << "the start's list";
        HWND editor = OpenFromMenu();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(ListText(), c.shown);
        ASSERT_EQ(Recorded().messageBox.size(), c.cut ? 1u : 0u);
        if (c.cut) {
            const MessageBoxCall& shown = Recorded().messageBox[0];
            EXPECT_EQ(shown.owner, editor);
            EXPECT_EQ(shown.caption, L"除外するプログラム");
            EXPECT_EQ(shown.text, L"設定ファイルの一覧が 4096 文字を超えているため、収まる名前だけを読み込みました。");
        }
        ClickItem(kEditorOk);
        Pump();
        EXPECT_EQ(ExcludedEditor(), nullptr);
        EXPECT_EQ(StoredValue(), c.value) << "untouched";
        EXPECT_EQ(EngineLog().back().text, kept);

        ASSERT_NE(OpenFromMenu(), nullptr);
        std::wstring changed = ListText();
        changed.back() = L'z';
        SetWindowTextW(Item(kEditorList), changed.c_str());
        ClickItem(kEditorOk);
        Pump();
        EXPECT_EQ(ExcludedEditor(), nullptr);
        EXPECT_EQ(StoredValue(), JoinExcludedValue(SplitEditorLines(changed)));
    }
}

// Blank lines, spaces and quotes round a path change no entry: nothing is written.
TEST(ExcludedEditor, OkWritesNothingWhenNoEntryChanged) {
    const StyleSettings file{};
    LiveForm form(&file, L"a.exe|  b.exe ||C:\\Games\\*");
    ASSERT_NE(OpenFromMenu(), nullptr);
    SetWindowTextW(Item(kEditorList), L"\r\na.exe\r\n\"b.exe\"\r\n\r\n C:\\Games\\*\r\n");
    const std::string before = ReadBytes(IniPath());
    ClickItem(kEditorOk);
    Pump();
    EXPECT_EQ(ExcludedEditor(), nullptr);
    EXPECT_EQ(ReadBytes(IniPath()), before);
    ASSERT_EQ(EngineLog().size(), kStartCalls + 1) << "the engine still gets the list";
    EXPECT_EQ(EngineLog().back().text, L"a.exe|b.exe|C:\\Games\\*");
}

TEST(ExcludedEditor, CancelTheCloseButtonAndEscWriteNothing) {
    enum Route { CancelButton, CloseButton, EscInList, EscOnButton };
    const Route routes[] = {CancelButton, CloseButton, EscInList, EscOnButton};
    const StyleSettings file{};
    for (Route route : routes) {
        SCOPED_TRACE(route);
        LiveForm form(&file, L"old.exe");
        HWND editor = OpenFromMenu();
        ASSERT_NE(editor, nullptr);
        const std::string before = ReadBytes(IniPath());
        SetWindowTextW(Item(kEditorList), L"new.exe");
        switch (route) {
            case CancelButton: ClickItem(kEditorCancel); break;
            case CloseButton: SendMessageW(editor, WM_SYSCOMMAND, SC_CLOSE, 0); break;
            case EscInList: Press(Item(kEditorList), VK_ESCAPE); break;
            case EscOnButton:
                SetFocus(Item(kEditorAdd));
                Press(Item(kEditorAdd), VK_ESCAPE);
                break;
        }
        Pump();
        EXPECT_EQ(ExcludedEditor(), nullptr);
        EXPECT_FALSE(IsWindow(editor));
        EXPECT_EQ(ReadBytes(IniPath()), before);
        EXPECT_EQ(EngineLog().size(), kStartCalls);
        EXPECT_TRUE(IsWindow(form.window())) << "the program goes on";
    }
}

TEST(ExcludedEditor, EnterInTheListIsANewLineElsewhereItPressesTheDefaultButton) {
    const StyleSettings file{};
    LiveForm form(&file, nullptr);
    ASSERT_NE(OpenFromMenu(), nullptr);
    SetWindowTextW(Item(kEditorList), L"a.exe");
    SendMessageW(Item(kEditorList), EM_SETSEL, 5, 5);
    Press(Item(kEditorList), VK_RETURN);
    ASSERT_NE(ExcludedEditor(), nullptr) << "Enter in the list is no OK";
    EXPECT_EQ(ListText(), L"a.exe\r\n");

    Press(Item(kEditorList), VK_TAB);
    EXPECT_EQ(GetFocus(), Item(kEditorAdd)) << "Tab leaves the list";
    Press(Item(kEditorAdd), VK_TAB);
    EXPECT_EQ(GetFocus(), Item(kEditorOk));
    SetWindowTextW(Item(kEditorList), L"b.exe");
    Press(Item(kEditorOk), VK_RETURN);
    EXPECT_EQ(ExcludedEditor(), nullptr);
    EXPECT_EQ(StoredValue(), L"b.exe");

    ASSERT_NE(OpenFromMenu(), nullptr);
    SetWindowTextW(Item(kEditorList), L"c.exe");
    SetFocus(Item(kEditorCancel));
    Press(Item(kEditorCancel), VK_RETURN);
    EXPECT_EQ(ExcludedEditor(), nullptr) << "the focused button takes Enter";
    EXPECT_EQ(StoredValue(), L"b.exe");
}

// An OK that refuses the list, or whose write the file does not take, keeps the editor
// open with the text as typed and says why: a refused entry is named and selected for
// mending; a list that did not reach the file would be gone at the next start, so the
// message names the file. Either way the engine keeps the list it has.
TEST(ExcludedEditor, AnOkThatRefusesOrCannotWriteKeepsTheEditorOpenAndHandsTheEngineNothing) {
    ASSERT_EQ(GetACP(), 1252u) << "this prefix's code page";
    const std::wstring notSaved = L"一覧を設定ファイルに保存できませんでした:\n";
    const struct {
        const char* name;
        std::wstring typed;
        std::optional<UnwritableSettingsFile::Kind> unwritable;  // none: the file takes writes
        const wchar_t* named;     // what the message shows; with `unwritable`, the whole text before the file's path
        const wchar_t* selected;  // the refused line, selected for mending
    } cases[] = {
        {"a separator", L"a.exe\r\n\r\n  \r\nb|c.exe\r\nd.exe", std::nullopt, L"b|c.exe", L"b|c.exe"},
        {"a Japanese name", L"a.exe\r\n メモ帳.exe", std::nullopt, L"メモ帳.exe", L" メモ帳.exe"},
        {"a quote inside", L"a.exe\r\n\"my\"tool.exe\"", std::nullopt, L"my\"tool.exe", L"\"my\"tool.exe\""},
        {"over 4096 characters", std::wstring(2048, L'a') + L"\r\n" + std::wstring(2048, L'b'), std::nullopt, L"4097",
         nullptr},
        {"held by another program without sharing", L"new.exe", UnwritableSettingsFile::HeldWithoutSharing,
         notSaved.c_str(), nullptr},
        {"a folder in its place", L"new.exe", UnwritableSettingsFile::FolderInItsPlace, notSaved.c_str(), nullptr},
    };
    const StyleSettings file{};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveForm form(&file, L"old.exe");
        HWND editor = OpenFromMenu();
        ASSERT_NE(editor, nullptr);
        const std::string before = ReadBytes(IniPath());
        std::optional<UnwritableSettingsFile> unwritable;
        if (c.unwritable) {
            unwritable.emplace(*c.unwritable);
            ASSERT_TRUE(unwritable->made());
        }
        SetWindowTextW(Item(kEditorList), c.typed.c_str());
        ClickItem(kEditorOk);
        Pump();
        ASSERT_EQ(Recorded().messageBox.size(), 1u);
        const MessageBoxCall& shown = Recorded().messageBox[0];
        EXPECT_EQ(shown.owner, editor);
        EXPECT_EQ(shown.caption, L"除外するプログラム");
        if (c.unwritable) {
            EXPECT_EQ(shown.text, c.named + IniPath());
        } else {
            EXPECT_NE(shown.text.find(c.named), std::wstring::npos) << testing::PrintToString(shown.text);
        }
        EXPECT_EQ(shown.type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
        EXPECT_EQ(ExcludedEditor(), editor) << "still open, the text as typed";
        EXPECT_EQ(ListText(), c.typed);
        if (c.selected != nullptr) {
            DWORD start = 0, end = 0;
            SendMessageW(Item(kEditorList), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                         reinterpret_cast<LPARAM>(&end));
            EXPECT_EQ(ListText().substr(start, end - start), c.selected);
        }
        EXPECT_EQ(GetFocus(), Item(kEditorList));
        if (!c.unwritable) {
            EXPECT_EQ(ReadBytes(IniPath()), before);
        }
        EXPECT_EQ(EngineLog().size(), kStartCalls);
    }
}

TEST(ExcludedEditor, TheSettingsWindowsOkAndApplyLeaveTheKeyAsItIs) {
    const StyleSettings file{};
    LiveForm form(&file, L"keep.exe|C:\\Games\\*");
    settings_window::ShowSettingsWindow();
    Click(IDC_APPLY_BUTTON);
    EXPECT_EQ(StoredValue(), L"keep.exe|C:\\Games\\*");
    Click(IDC_OK_BUTTON);
    Pump();
    EXPECT_EQ(StoredValue(), L"keep.exe|C:\\Games\\*");
}

TEST(ExcludedEditor, TheProgramsExitClosesAnOpenEditorWithoutWriting) {
    const StyleSettings file{};
    LiveForm form(&file, L"old.exe");
    HWND editor = OpenFromMenu();
    SetWindowTextW(Item(kEditorList), L"new.exe");
    SendCommand(form.window(), IDM_EXIT);
    Pump();
    EXPECT_FALSE(IsWindow(editor));
    EXPECT_EQ(ExcludedEditor(), nullptr);
    EXPECT_EQ(StoredValue(), L"old.exe");
}

TEST_F(BesideNotepad, ListedByWindowTitleWithItsProgramFileButNotThisProcess) {
    HWND own = CreateWindowExW(0, L"STATIC", L"a window of the test's own", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 100, 50,
                               nullptr, nullptr, nullptr, nullptr);
    const std::vector<RunningProgram> programs = RunningPrograms();
    DestroyWindow(own);
    bool notepad = false;
    for (const RunningProgram& program : programs) {
        EXPECT_NE(program.title, L"a window of the test's own");
        EXPECT_FALSE(program.title.empty());
        EXPECT_EQ(program.exeFile.find(L'\\'), std::wstring::npos) << "the file name only";
        if (program.title == NotepadTitle()) {
            notepad = true;
            EXPECT_EQ(lstrcmpiW(program.exeFile.c_str(), L"notepad.exe"), 0) << testing::PrintToString(program.exeFile);
        }
    }
    EXPECT_TRUE(notepad) << "no entry for " << testing::PrintToString(NotepadTitle());

    HMENU none = BuildProgramMenu({});
    ASSERT_EQ(GetMenuItemCount(none), 1);
    EXPECT_NE(GetMenuState(none, 0, MF_BYPOSITION) & MF_GRAYED, 0u) << "nothing to choose";
    DestroyMenu(none);
}

// A second Notepad is a second process of the same program file: one item for both.
TEST_F(BesideNotepad, AProgramRunningTwiceIsListedOnce) {
    e2e::ChildProcess second;
    ASSERT_TRUE(second.start("notepad.exe"));
    const DWORD start = GetTickCount();
    while (NotepadCount() < 2 && GetTickCount() - start < 10000) Sleep(20);
    ASSERT_EQ(NotepadCount(), 2);
    int listed = 0;
    for (const RunningProgram& program : RunningPrograms())
        listed += lstrcmpiW(program.exeFile.c_str(), L"notepad.exe") == 0 ? 1 : 0;
    EXPECT_EQ(listed, 1);
    second.terminate();
}

TEST_F(BesideNotepad, TheAddButtonAddsTheChosenProgramsFileOnALineOfItsOwn) {
    const StyleSettings file{};
    LiveForm form(&file, L"old.exe");
    ASSERT_NE(OpenFromMenu(), nullptr);
    ASSERT_TRUE(ChooseNotepadFromMenu([] { ClickItem(kEditorAdd); })) << "notepad is not in the menu";
    EXPECT_EQ(lstrcmpiW(ListText().c_str(), L"old.exe\r\nnotepad.exe"), 0) << testing::PrintToString(ListText());
    EXPECT_EQ(GetFocus(), Item(kEditorList));
    EXPECT_EQ(StoredValue(), L"old.exe") << "only OK writes";
}

}  // namespace
