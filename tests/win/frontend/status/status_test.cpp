// "動作状況": the programs beside TOLVANI as the status reads them from their processes,
// with Notepad of this prefix for a program; the engine stands for a module of the test's
// choosing, so that one Notepad loads and one it does not.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>

#include "child_process.h"
#include "deep_folder.h"
#include "ground/ansi_text.h"
#include "ground/process_files.h"
#include "lifecycle_fixture.h"
#include "status/cell_tips.h"
#include "status/program_status.h"
#include "status/status_window.h"
#include "window/settings_window.h"
#include "window_texts.h"

namespace {

// GetSystemDirectoryW returns the length without the terminator, and the folder comes without a
// trailing backslash, hence the one added here.
std::wstring SystemFile(const wchar_t* name) {
    wchar_t folder[MAX_PATH];
    return std::wstring(folder, GetSystemDirectoryW(folder, MAX_PATH)) + L"\\" + name;
}

// One Notepad serves all tests of a suite. StatusWindowLayout inherits the set-up but is a suite
// of its own, so it starts and ends a Notepad of its own.
class Status : public testing::Test {
protected:
    static void SetUpTestSuite() {
        notepad_ = new e2e::ChildProcess;
        ASSERT_TRUE(notepad_->start("notepad.exe"));
        // An idle Notepad need not be listed yet, so the status is also polled, every 50 ms for up
        // to 10 seconds. If the row never appears the set-up still ends, and the tests that look
        // for it fail. The unsigned subtraction stays right when the tick count wraps.
        WaitForInputIdle(notepad_->handle(), 10000);
        const DWORD start = GetTickCount();
        while (!NotepadRow() && GetTickCount() - start < 10000) Sleep(50);
    }
    static void TearDownTestSuite() {
        notepad_->terminate();
        delete notepad_;
    }
    // The baseline each case starts from: nothing excluded, no rules, and list view and single
    // click switched on. user32.dll plays the engine because a program with windows, such as
    // Notepad, has it loaded.
    static StatusContext Context() {
        StatusContext context{false, false, {}, L"", L"", SystemFile(L"user32.dll"), nullptr};
        context.settings.boLVFlag = 1;
        context.settings.boSingleClk = 1;
        return context;
    }
    static const ProgramStatus* NotepadRow(const StatusContext& context = Context()) {
        // Static so that the returned pointer outlives the call. The next call replaces the rows,
        // so a pointer from an earlier call must not be used after it.
        static std::vector<ProgramStatus> rows;
        rows = ReadProgramStatus(context);
        for (const ProgramStatus& row : rows) {
            // Matched by process id, so another Notepad that happens to run is not taken for this
            // one.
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
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*change)(StatusContext&);
        Reach reach;
        // The exact wording, or nullptr where only the reach is checked.
        const wchar_t* text;
    };
    // Names match in any case, and a folder pattern may use forward slashes. In
    // "*>LV|notepad.exe>" both rules fit, and the second, more specific one gives the verdict.
    // Blank entries are not numbered: "a.exe>TV| |\t||notepad.exe>" splits into five pieces, three
    // of them blank, so Notepad's rule is number 2. "notepad.exe>TB" allows only something the
    // settings have switched off, which leaves the engine loaded with no feature.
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
        // A fresh context for each case, so that one case's change does not carry into the next.
        StatusContext context = Context();
        c.change(context);
        const ProgramStatus* row = NotepadRow(context);
        ASSERT_NE(row, nullptr) << "Notepad is not listed";
        EXPECT_EQ(lstrcmpiW(row->file.c_str(), L"notepad.exe"), 0);
        EXPECT_FALSE(row->title.empty());
        EXPECT_FALSE(row->is64Bit);
        EXPECT_EQ(row->verdict.reach, c.reach) << testing::PrintToString(row->verdict.text);
        if (c.text != nullptr) {
            EXPECT_EQ(row->verdict.text, c.text);
        }
    }
}

// A program whose path (298 characters) is longer than the module snapshot's 259: the
// status matches the lists against the whole of it, and finds a module there by it.
TEST(StatusOfADeepProgram, ItsWholePathMeetsTheListsAndTheModulesAsTheEngineReadsIt) {
    // The copied program gets a path of exactly 298 characters, 39 more than the snapshot can
    // hold.
    DeepFolder deep(L"status-deep", L"deep_status_probe.exe", 298);
    ASSERT_TRUE(deep.copyFrom(FromAnsi(e2e::windowsPath(ZARVO_STALLED_WINDOW))));
    const StartedProgram probe = StartAtWholePath(deep.file(), L"slow 0");
    ASSERT_NE(probe.process, nullptr);
    // Waits for the probe's window before the status is read, as its row is looked for right
    // afterwards.
    ASSERT_TRUE(WaitForWindowOf(probe, 10000));
    // Returns a copy, because the rows live only as long as the loop. When the probe is not
    // listed, an empty status comes back, which the process id check below catches.
    const auto probeRow = [&probe](const StatusContext& context) {
        for (const ProgramStatus& row : ReadProgramStatus(context)) {
            if (row.processId == probe.processId) return row;
        }
        return ProgramStatus{};
    };
    // The probe's own file stands for the engine: a program's executable is itself among its
    // modules. Only the list view is switched on, so the text expected names that alone.
    StatusContext context{false, false, {}, L"", L"", deep.file(), nullptr};
    context.settings.boLVFlag = 1;

    // Each way of asking Windows for the path must by itself give all 298 characters.
    for (ImagePathCall call : {ImagePathCall::FullProcessImageName, ImagePathCall::ModuleFileNameEx}) {
        SCOPED_TRACE(static_cast<int>(call));
        EXPECT_EQ(ProcessProgramPathBy(call, probe.processId), deep.file());
    }
    // Cut before the last backslash; the exclusion case adds "\\*" to it again.
    const std::wstring folder = deep.file().substr(0, deep.file().find_last_of(L'\\'));
    // The second case appends an "x" as character 299. A comparison that stopped at 259 characters
    // would find both paths equal and report the engine as reached, so this case shows that the
    // whole path counts.
    const struct {
        const char* what;
        std::wstring rules;
        std::wstring excluded;
        std::wstring engine;
        Reach reach;
        const wchar_t* text;
    } cases[] = {
        {"the engine found at its whole path", L"", L"", deep.file(), Reach::Reached, L"適用中: リストビュー"},
        {"not at a path that differs past the snapshot's end", L"", L"", deep.file() + L"x", Reach::NotYetMet, nullptr},
        {"a rule naming its file", L"deep_status_probe.exe>", L"", deep.file(), Reach::ExcludedByRule,
         L"除外 (規則 1)"},
        {"its folder excluded", L"", folder + L"\\*", deep.file(), Reach::Excluded, L"除外"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All three fields are set in every round, so nothing is left over from the case before;
        // the settings stay as they are.
        context.rules = c.rules;
        context.excluded = c.excluded;
        context.enginePath = c.engine;
        const ProgramStatus row = probeRow(context);
        ASSERT_EQ(row.processId, probe.processId) << "the probe is not listed";
        EXPECT_EQ(row.file, L"deep_status_probe.exe");
        EXPECT_EQ(row.verdict.reach, c.reach) << testing::PrintToString(row.verdict.text);
        if (c.text != nullptr) {
            EXPECT_EQ(row.verdict.text, c.text);
        }
    }
    TerminateProcess(probe.process, 0);
    // Waits until the process has really ended, so that its file is no longer in use when the deep
    // folder goes out of scope.
    WaitForSingleObject(probe.process, 10000);
    CloseHandle(probe.thread);
    CloseHandle(probe.process);
}

TEST_F(Status, TheMenuItemOpensTheWindowWithARowForEachProgramAndTheCounts) {
    LiveForm form(nullptr);
    // The command is sent, not posted, so the window must exist as soon as this returns.
    SendCommand(form.window(), IDM_STATUS);
    HWND window = StatusWindow();
    ASSERT_NE(window, nullptr);
    HWND list = GetDlgItem(window, 100);
    const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    bool notepad = false;
    for (int i = 0; i < rows; ++i) {
        // Cleared for each row, so that a failed read cannot leave the previous row's name behind.
        // The zeroed item asks for column 0, which holds the file name.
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
    // No hook is really set in this test, so the summary must mention programs not reached.
    EXPECT_NE(std::wstring(summary).find(L"未到達"), std::wstring::npos) << "the double hooks nothing";
    SendCommand(window, IDCANCEL);
    EXPECT_EQ(StatusWindow(), nullptr);
}

// The window read as a user reads it, at 96 and at 144 dpi: every button holds its
// caption in the window's font, every column its widest cell and its header; the
// window can be sized, the list growing and the buttons staying at the bottom right;
// a cell the user narrows shows its whole text as a tip.
class StatusWindowLayout : public Status {
protected:
    static constexpr int kListId = 100;
    static constexpr int kSummaryId = 101;
    // The order matters to CheckPlaces, which takes the first as the left button and IDCANCEL as
    // the right one.
    static constexpr int kButtonIds[2] = {102, IDCANCEL};

    static RECT RectIn(HWND window, HWND control) {
        RECT r;
        GetWindowRect(control, &r);
        // Converts both corners from screen to client coordinates in one call, as a RECT is laid
        // out like two points.
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    // DT_CALCRECT draws nothing and only extends the rectangle, which starts empty, so its right
    // and bottom are the width and height. The control's own font is selected first, as the device
    // context would otherwise measure in its default one. With a format of 0 an & marks the access
    // key and takes no width.
    static SIZE TextExtent(HWND control, const std::wstring& text, UINT format) {
        HDC dc = GetDC(control);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        RECT extent{};
        DrawTextW(dc, text.c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE | format);
        SelectObject(dc, old);
        ReleaseDC(control, dc);
        return SIZE{extent.right, extent.bottom};
    }
    // The first row whose file is Notepad, or -1, which callers must check before they use it as a
    // row.
    static int NotepadIndex(HWND list) {
        const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < rows; ++i) {
            if (lstrcmpiW(ListViewCellText(list, i, 0).c_str(), L"notepad.exe") == 0) return i;
        }
        return -1;
    }
    static std::wstring TipText() {
        wchar_t text[1024] = {};
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = GetDlgItem(StatusWindow(), kListId);
        // A tooltip finds a tool by its window and id together, so both must match the ones the
        // tip was registered with. The text stays empty if nothing is returned.
        tool.uId = 1;
        tool.lpszText = text;
        SendMessageW(CellTipWindow(), TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&tool));
        return text;
    }
    static void PointAt(HWND list, int row, int column) {
        RECT cell{};
        // On the way in, top carries the column and left the part wanted; the list overwrites both
        // with the cell's rectangle.
        cell.top = column;
        cell.left = LVIR_LABEL;
        SendMessageW(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
        // Posted, so it takes effect only when messages are next pumped. A cell starting at x 100
        // and reaching from y 40 to 56 is pointed at in (104, 48).
        PostMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(cell.left + 4, (cell.top + cell.bottom) / 2));
    }

    void CheckButtonsHoldTheirCaptions(HWND window) {
        for (int id : kButtonIds) {
            SCOPED_TRACE(id);
            HWND button = GetDlgItem(window, id);
            wchar_t caption[64] = {};
            GetWindowTextW(button, caption, 64);
            const SIZE text = TextExtent(button, caption, 0);
            RECT client;
            GetClientRect(button, &client);
            // A push button's frame and focus rectangle take a few pixels each side.
            EXPECT_LE(text.cx + 4 * GetSystemMetrics(SM_CXEDGE) + 4, client.right) << testing::PrintToString(caption);
            EXPECT_LE(text.cy + 2 * GetSystemMetrics(SM_CYEDGE) + 2, client.bottom);
        }
    }
    void CheckColumnsHoldTheirCells(HWND window) {
        HWND list = GetDlgItem(window, kListId);
        HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
        const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
        // Without rows only the headers would be measured. A failure here leaves this helper
        // alone; the calling test goes on.
        ASSERT_GT(rows, 0);
        for (int column = 0; column < 5; ++column) {
            SCOPED_TRACE(column);
            wchar_t caption[64] = {};
            HDITEMW item{};
            item.mask = HDI_TEXT;
            item.pszText = caption;
            item.cchTextMax = 64;
            SendMessageW(header, HDM_GETITEMW, column, reinterpret_cast<LPARAM>(&item));
            // The header is measured in its own font and the cells by the list itself, since the
            // two controls may use different fonts.
            int widest = TextExtent(header, caption, 0).cx;
            for (int row = 0; row < rows; ++row) {
                const std::wstring text = ListViewCellText(list, row, column);
                widest = std::max(widest, static_cast<int>(SendMessageW(list, LVM_GETSTRINGWIDTHW, 0,
                                                                        reinterpret_cast<LPARAM>(text.c_str()))));
            }
            // The room a report list leaves round a cell's text.
            EXPECT_GE(SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0), widest + 12)
                << testing::PrintToString(caption);
        }
    }
    // The buttons side by side at the bottom right, the summary above them, the list
    // above that, all inside the client area.
    void CheckPlaces(HWND window) {
        RECT client;
        GetClientRect(window, &client);
        const RECT list = RectIn(window, GetDlgItem(window, kListId));
        const RECT summary = RectIn(window, GetDlgItem(window, kSummaryId));
        const RECT refresh = RectIn(window, GetDlgItem(window, kButtonIds[0]));
        const RECT close = RectIn(window, GetDlgItem(window, kButtonIds[1]));
        // With a summary 16 pixels high, the list must be more than 48 high.
        EXPECT_GT(list.bottom - list.top, 3 * (summary.bottom - summary.top)) << "room for rows";
        EXPECT_LE(list.bottom, summary.top);
        EXPECT_LE(summary.bottom, refresh.top);
        EXPECT_EQ(refresh.top, close.top);
        EXPECT_LE(refresh.right, close.left);
        EXPECT_GE(refresh.left, client.left);
        EXPECT_LE(close.right, client.right);
        // Together with the line before, this keeps the button's right edge within 20 pixels of
        // the window's: in a client area 600 wide, from 581 to 600. The bottom edge is held the
        // same way.
        EXPECT_GT(close.right, client.right - 20);
        EXPECT_LE(close.bottom, client.bottom);
        EXPECT_GT(close.bottom, client.bottom - 20);
        EXPECT_EQ(list.right, summary.right);
    }
};

TEST_F(StatusWindowLayout, ButtonsAndColumnsHoldTheirTextsAtEachDpiAndTheWindowSizes) {
    LiveForm form(nullptr);
    for (int dpi : {96, 144}) {
        SCOPED_TRACE(dpi);
        // Context goes in as a function, not as a value. The dpi is given explicitly, so both
        // layouts can be checked on one screen.
        OpenStatusWindow(form.window(), Context, ScreenDpi{dpi, dpi});
        HWND window = StatusWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_NE(GetWindowLongW(window, GWL_STYLE) & WS_THICKFRAME, 0) << "it can be sized";
        CheckButtonsHoldTheirCaptions(window);
        CheckColumnsHoldTheirCells(window);
        CheckPlaces(window);

        RECT before;
        GetWindowRect(window, &before);
        const RECT listBefore = RectIn(window, GetDlgItem(window, kListId));
        // The layout follows within this call, so the new places can be read right after it. The
        // list must take all of the 200 and 100 pixels, while the buttons and the summary keep to
        // the bottom.
        SetWindowPos(window, nullptr, 0, 0, before.right - before.left + 200, before.bottom - before.top + 100,
                     SWP_NOMOVE | SWP_NOZORDER);
        const RECT listAfter = RectIn(window, GetDlgItem(window, kListId));
        EXPECT_EQ(listAfter.right - listAfter.left, listBefore.right - listBefore.left + 200) << "the list grows";
        EXPECT_EQ(listAfter.bottom - listAfter.top, listBefore.bottom - listBefore.top + 100);
        CheckPlaces(window);

        // Starts at zero, so a width above 0 shows that the window itself answers with a smallest
        // size.
        MINMAXINFO least{};
        SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&least));
        ASSERT_GT(least.ptMinTrackSize.x, 0);
        // At the smallest size allowed nothing may overlap or leave the client area, and the
        // captions must still fit.
        SetWindowPos(window, nullptr, 0, 0, least.ptMinTrackSize.x, least.ptMinTrackSize.y, SWP_NOMOVE | SWP_NOZORDER);
        CheckPlaces(window);
        CheckButtonsHoldTheirCaptions(window);
        // Closed before the next round, which opens a new window at the other dpi.
        DestroyWindow(window);
    }
}

TEST_F(StatusWindowLayout, ACellItsColumnCutsShowsItsWholeTextAsATip) {
    LiveForm form(nullptr);
    OpenStatusWindow(form.window(), Context);
    HWND window = StatusWindow();
    ASSERT_NE(window, nullptr);
    HWND list = GetDlgItem(window, kListId);
    const int notepad = NotepadIndex(list);
    ASSERT_GE(notepad, 0);
    ASSERT_NE(CellTipWindow(), nullptr);
    // An owned window stays above its owner and is destroyed along with it.
    EXPECT_EQ(GetWindow(CellTipWindow(), GW_OWNER), window);

    // The real pointer away from the list, whose moves over it would point the tip at
    // another cell; and among many programs Notepad's row may lie below the list's end.
    RECT placed;
    GetWindowRect(window, &placed);
    SetCursorPos(placed.right + 20, placed.bottom + 20);
    Pump();
    // Must come before PointAt, which works out the point from where the row is now.
    SendMessageW(list, LVM_ENSUREVISIBLE, notepad, FALSE);
    // 30 pixels are too few for Notepad's title, so its cell is cut and should get a tip.
    SendMessageW(list, LVM_SETCOLUMNWIDTH, 1, 30);
    PointAt(list, notepad, 1);
    const std::wstring title = ListViewCellText(list, notepad, 1);
    // The move was only posted, so the messages are pumped until the tip has the title, for up to
    // 5 seconds.
    EXPECT_TRUE(PumpUntil([&title] { return TipText() == title; }, 5000)) << testing::PrintToString(TipText());
    PointAt(list, notepad, 2);
    EXPECT_TRUE(PumpUntil([] { return TipText().empty(); }, 5000)) << "a process id shown whole has no tip";
    PointAt(list, notepad, 4);
    // The move posted just before is still in the queue, so it is handled with the column already
    // narrowed. Narrowing moves the right edge, so the point 4 pixels in from the left stays
    // inside the cell. Passing over column 3 and back then makes the verdict's cell one that is
    // newly entered.
    SendMessageW(list, LVM_SETCOLUMNWIDTH, 4, 40);
    PointAt(list, notepad, 3);
    PointAt(list, notepad, 4);
    const std::wstring verdict = ListViewCellText(list, notepad, 4);
    EXPECT_TRUE(PumpUntil([&verdict] { return TipText() == verdict; }, 5000)) << testing::PrintToString(TipText());
    DestroyWindow(window);
}

}  // namespace
