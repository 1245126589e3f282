// "動作状況": the programs beside TOLVANI as the status reads them from their processes,
// with Notepad of this prefix for a program; the engine stands for a module of the test's
// choosing, so that one Notepad loads and one it does not.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "child_process.h"
#include "lifecycle_fixture.h"
#include "status/program_status.h"
#include "status/status_window.h"
#include "window/settings_window.h"

namespace {

std::wstring SystemFile(const wchar_t* name) {
    wchar_t folder[MAX_PATH];
    return std::wstring(folder, GetSystemDirectoryW(folder, MAX_PATH)) + L"\\" + name;
}

class Status : public testing::Test {
protected:
    static void SetUpTestSuite() {
        notepad_ = new e2e::ChildProcess;
        ASSERT_TRUE(notepad_->start("notepad.exe"));
        WaitForInputIdle(notepad_->handle(), 10000);
        const DWORD start = GetTickCount();
        while (!NotepadRow() && GetTickCount() - start < 10000) Sleep(50);
    }
    static void TearDownTestSuite() {
        notepad_->terminate();
        delete notepad_;
    }
    static StatusContext Context() {
        StatusContext context{false, false, {}, L"", L"", SystemFile(L"user32.dll"), nullptr};
        context.settings.boLVFlag = 1;
        context.settings.boSingleClk = 1;
        return context;
    }
    static const ProgramStatus* NotepadRow(const StatusContext& context = Context()) {
        static std::vector<ProgramStatus> rows;
        rows = ReadProgramStatus(context);
        for (const ProgramStatus& row : rows) {
            if (row.processId == notepad_->processId()) return &row;
        }
        return nullptr;
    }
    static e2e::ChildProcess* notepad_;
};
e2e::ChildProcess* Status::notepad_ = nullptr;

TEST_F(Status, EachStateOfNotepadFromItsProcessTheListsAndTheRules) {
    struct Case {
        const char* what;
        void (*change)(StatusContext&);
        Reach reach;
        const wchar_t* text;
    };
    const Case cases[] = {
        {"the engine in it", [](StatusContext&) {}, Reach::Reached, L"適用中: リストビュー、シングルクリック"},
        {"a rule's set", [](StatusContext& c) { c.rules = L"NOTEPAD.EXE>LV"; }, Reach::Reached,
         L"適用中: リストビュー"},
        {"not met: the engine not loaded there",
         [](StatusContext& c) { c.enginePath = SystemFile(L"no-such-engine.dll"); }, Reach::NotYetMet, nullptr},
        {"excluded", [](StatusContext& c) { c.excluded = L"other.exe|Notepad.exe"; }, Reach::Excluded, L"除外"},
        {"excluded by its folder", [](StatusContext& c) { c.excluded = L"c:/windows/*"; }, Reach::Excluded, L"除外"},
        {"a rule gives nothing", [](StatusContext& c) { c.rules = L"*>LV|notepad.exe>"; }, Reach::ExcludedByRule,
         L"除外 (規則 2)"},
        {"paused", [](StatusContext& c) { c.paused = true; }, Reach::Paused, L"一時停止中"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StatusContext context = Context();
        c.change(context);
        const ProgramStatus* row = NotepadRow(context);
        ASSERT_NE(row, nullptr) << "Notepad is not listed";
        EXPECT_EQ(lstrcmpiW(row->file.c_str(), L"notepad.exe"), 0);
        EXPECT_FALSE(row->title.empty());
        EXPECT_FALSE(row->is64Bit);
        EXPECT_EQ(row->verdict.reach, c.reach) << testing::PrintToString(row->verdict.text);
        if (c.text != nullptr) EXPECT_EQ(row->verdict.text, c.text);
    }
}

TEST_F(Status, TheMenuItemOpensTheWindowWithARowForEachProgramAndTheCounts) {
    LiveForm form(nullptr);
    SendCommand(form.window(), IDM_STATUS);
    HWND window = StatusWindow();
    ASSERT_NE(window, nullptr);
    HWND list = GetDlgItem(window, 100);
    const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    bool notepad = false;
    for (int i = 0; i < rows; ++i) {
        wchar_t text[64] = {};
        LVITEMW item{};
        item.pszText = text;
        item.cchTextMax = 64;
        SendMessageW(list, LVM_GETITEMTEXTW, i, reinterpret_cast<LPARAM>(&item));
        if (lstrcmpiW(text, L"notepad.exe") == 0) notepad = true;
    }
    EXPECT_TRUE(notepad);
    wchar_t summary[256] = {};
    GetWindowTextW(GetDlgItem(window, 101), summary, 256);
    EXPECT_NE(std::wstring(summary).find(L"未到達"), std::wstring::npos) << "the double hooks nothing";
    SendCommand(window, IDCANCEL);
    EXPECT_EQ(StatusWindow(), nullptr);
}

}  // namespace
