// TOLVANI's own files when its folder's name is beyond the ANSI code page: the
// settings file read at start and written by Apply, the help document opened.
#include <gtest/gtest.h>

#include "dialog_probe.h"
#include "notepad_windows.h"
#include "system_paths.h"
#include "tolvani_run.h"
#include "wait_until.h"

namespace {

// Japanese and Cyrillic: neither is in code page 1252, which the test prefix runs at.
constexpr wchar_t kForeignFolder[] = L"own-files-設定-Папка";

bool BeyondAnsiCodePage(const std::wstring& text) {
    BOOL defaulted = FALSE;
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), -1, nullptr, 0, nullptr, &defaulted);
    return defaulted != FALSE;
}

// Shows as ticked boxes only; Apply then writes them back unchanged but for the tick.
const Fields kStored = {0, 1, 0, 0, 0, 0, 0, 0, 0x21, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const Fields kApplied = {1, 1, 0, 0, 0, 0, 0, 0, 0x21, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

TEST(OwnFiles, InAFolderTheCodePageCannotName) {
    const TextFileAssociation association;
    TolvaniRun run(kForeignFolder);
    ASSERT_TRUE(BeyondAnsiCodePage(run.folder())) << "code page " << GetACP() << " holds the folder's name";
    run.writeSettings(kStored);
    ASSERT_TRUE(run.start());

    // The file is found and read: the program stays in the tray with the stored record.
    EXPECT_TRUE(run.hidden()) << "the settings file was not found";
    std::vector<ZarvoCall> log = run.log();
    ASSERT_EQ(log.size(), kStartCalls) << Describe(log);
    EXPECT_EQ(log.back().values, kStored) << "the settings file was not read";

    run.command(IDM_SETTINGS);
    ASSERT_TRUE(e2e::waitUntil([&] { return run.shownNormal(); }));
    run.setCheck(IDC_TREE_VIEW_ON, true);
    run.click(IDC_APPLY_BUTTON);
    log = run.log();
    ASSERT_EQ(log.size(), kStartCalls + 1) << Describe(log);
    EXPECT_EQ(log.back().values, kApplied);
    EXPECT_EQ(SectionLines(run.settingsPath()), LinesOf(kApplied)) << "Apply did not write the settings file";

    ASSERT_TRUE(CopyFileW(Paths().help.c_str(), run.file(L"TOLVANI.TXT").c_str(), FALSE));
    const std::vector<HWND> before = Notepads();
    PostMessageW(run.control(IDC_HELP_BUTTON), BM_CLICK, 0, 0);
    HWND notepad = nullptr;
    EXPECT_TRUE(
        e2e::waitUntil([&] { return (notepad = NewNotepad(before)) != nullptr || DialogOpen(run.threadId()); }, 10000))
        << "nothing opened";
    if (HWND warning = WaitForDialog(run.threadId(), 0)) {
        ADD_FAILURE() << "warned that the document is missing: " << testing::PrintToString(MessageBoxText(warning));
        CloseDialog(warning);
    }
    ASSERT_NE(notepad, nullptr) << "the document was not opened";
    std::wstring title = TextOf(notepad);
    CharLowerW(&title[0]);
    EXPECT_NE(title.find(L"tolvani.txt"), std::wstring::npos) << testing::PrintToString(title);
    CloseAndWait(notepad);
}

}  // namespace
