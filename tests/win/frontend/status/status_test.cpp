// "動作状況": the programs beside TOLVANI as the status reads them from their processes,
// with Notepad of this prefix for a program; the engine stands for a module of the test's
// choosing, so that one Notepad loads and one it does not.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "child_process.h"
#include "deep_folder.h"
#include "ground/ansi_text.h"
#include "ground/process_files.h"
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
        {"a rule gives nothing, numbered as the editor lists the rules",
         [](StatusContext& c) { c.rules = L"a.exe>TV| |\t||notepad.exe>"; }, Reach::ExcludedByRule, L"除外 (規則 2)"},
        {"the switches and a rule meet in nothing", [](StatusContext& c) { c.rules = L"notepad.exe>TB"; },
         Reach::ReachedNoFeature, L"適用中 (機能なし)"},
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

// A program whose path (298 characters) is longer than the module snapshot's 259: the
// status matches the lists against the whole of it, and finds a module there by it.
TEST(StatusOfADeepProgram, ItsWholePathMeetsTheListsAndTheModulesAsTheEngineReadsIt) {
    DeepFolder deep(L"status-deep", L"deep_status_probe.exe", 298);
    ASSERT_TRUE(deep.copyFrom(FromAnsi(e2e::windowsPath(ZARVO_STALLED_WINDOW))));
    const StartedProgram probe = StartAtWholePath(deep.file(), L"slow 0");
    ASSERT_NE(probe.process, nullptr);
    ASSERT_TRUE(WaitForWindowOf(probe, 10000));
    const auto probeRow = [&probe](const StatusContext& context) {
        for (const ProgramStatus& row : ReadProgramStatus(context)) {
            if (row.processId == probe.processId) return row;
        }
        return ProgramStatus{};
    };
    StatusContext context{false, false, {}, L"", L"", deep.file(), nullptr};
    context.settings.boLVFlag = 1;

    for (ImagePathCall call : {ImagePathCall::FullProcessImageName, ImagePathCall::ModuleFileNameEx}) {
        SCOPED_TRACE(static_cast<int>(call));
        EXPECT_EQ(ProcessProgramPathBy(call, probe.processId), deep.file());
    }
    const std::wstring folder = deep.file().substr(0, deep.file().find_last_of(L'\\'));
    const struct {
        const char* what;
        std::wstring rules;
        std::wstring excluded;
        std::wstring engine;
        Reach reach;
        const wchar_t* text;
    } cases[] = {
        {"the engine found at its whole path", L"", L"", deep.file(), Reach::Reached, L"適用中: リストビュー"},
        {"not at a path that differs past the snapshot's end", L"", L"", deep.file() + L"x", Reach::NotYetMet,
         nullptr},
        {"a rule naming its file", L"deep_status_probe.exe>", L"", deep.file(), Reach::ExcludedByRule,
         L"除外 (規則 1)"},
        {"its folder excluded", L"", folder + L"\\*", deep.file(), Reach::Excluded, L"除外"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        context.rules = c.rules;
        context.excluded = c.excluded;
        context.enginePath = c.engine;
        const ProgramStatus row = probeRow(context);
        ASSERT_EQ(row.processId, probe.processId) << "the probe is not listed";
        EXPECT_EQ(row.file, L"deep_status_probe.exe");
        EXPECT_EQ(row.verdict.reach, c.reach) << testing::PrintToString(row.verdict.text);
        if (c.text != nullptr) EXPECT_EQ(row.verdict.text, c.text);
    }
    TerminateProcess(probe.process, 0);
    WaitForSingleObject(probe.process, 10000);
    CloseHandle(probe.thread);
    CloseHandle(probe.process);
}

TEST_F(Status, TheMenuItemOpensTheWindowWithARowForEachProgramAndTheCounts) {
    LiveForm form(nullptr);
    SendMessageW(form.window(), WM_COMMAND, MAKEWPARAM(IDM_STATUS, 0), 0);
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
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_EQ(StatusWindow(), nullptr);
}

}  // namespace
