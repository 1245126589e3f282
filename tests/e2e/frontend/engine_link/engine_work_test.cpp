// The real TOLVANI and engine with commands chosen from the tray menu while the engine
// works for another: windows that answer slowly stretch each engine call, the menu is
// opened and an item chosen meanwhile. The chosen command's engine calls run after the
// running ones, so the hooks go in and out once each: a later pause leaves no chain
// behind, and a later resume adds only one, under which a single click still opens its
// item once; an exit chosen during an Apply or a resume ends TOLVANI after it, clearing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "control_probe.h"
#include "earlier_runs.h"
#include "gallery_session.h"
#include "menu_probe.h"
#include "system_paths.h"
#include "tolvani_run.h"
#include "wait_until.h"

namespace {

constexpr DWORD kReachMs = 10000;
constexpr int kSlowWindows = 6;
constexpr DWORD kSlowAnswerMs = 150;
// Into the call, past the record's store and into the repaint's sends.
constexpr DWORD kIntoTheCallMs = 150;

bool GridLines(HWND list) { return (e2e::listViewExStyle(list) & LVS_EX_GRIDLINES) != 0; }

LRESULT CALLBACK SlowWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (InSendMessage()) Sleep(kSlowAnswerMs);
    return DefWindowProcW(window, message, wParam, lParam);
}

// Visible top-level windows on a thread of this process that answer every send late:
// each of the engine's bounded sends waits for them.
class SlowWindows {
public:
    SlowWindows() {
        ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        thread_ = std::thread([this] {
            WNDCLASSW windowClass{};
            windowClass.lpfnWndProc = SlowWindowProc;
            windowClass.hInstance = GetModuleHandleW(nullptr);
            windowClass.lpszClassName = L"ZarvoSlowTestWindow";
            RegisterClassW(&windowClass);
            for (int i = 0; i < kSlowWindows; ++i) {
                CreateWindowExW(WS_EX_TOOLWINDOW, windowClass.lpszClassName, L"slow", WS_POPUP | WS_VISIBLE, 900,
                                700 + 10 * i, 40, 20, nullptr, nullptr, windowClass.hInstance, nullptr);
            }
            threadId_ = GetCurrentThreadId();
            SetEvent(ready_);
            MSG msg;
            while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
        });
        WaitForSingleObject(ready_, INFINITE);
    }
    ~SlowWindows() {
        PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
        thread_.join();
        CloseHandle(ready_);
    }

private:
    HANDLE ready_;
    DWORD threadId_ = 0;
    std::thread thread_;
};

// An item chosen by its access key from the tray menu, opened while the engine calls
// of `command` run. True when the menu was open before they were done.
bool ChooseInside(TolvaniRun& run, ControlId command, wchar_t accessKey) {
    run.command(command);
    Sleep(kIntoTheCallMs);
    std::thread trayThread([&] { run.trayEvent(WM_RBUTTONDOWN); });
    HWND menu = WaitForPopupMenu(run.threadId(), 5000);
    const bool inside = menu != nullptr && !run.engineDone();
    if (menu) {
        TypeMenuChar(menu, accessKey);
        WaitMenuClosed(menu);
    }
    trayThread.join();
    return inside;
}

// The gallery, and the real TOLVANI whose settings give its report list grid lines
// and switch one more flag on.
class RealEngineWork : public testing::Test {
protected:
    bool Start(const wchar_t* scenario, int flagField) {
        if (!gallery_.start(std::string(Paths().gallery.begin(), Paths().gallery.end()))) return false;
        list_ = gallery_.control(gallery::kReportList);
        RemoveEarlierRunFolders((std::wstring(L"tolvani-") + scenario + L"-").c_str());
        run_.reset(new TolvaniRun(scenario, Engine::Real));
        Fields fields(kStyleSettingsFieldCount, 0);
        fields[1] = 1;                 // boLVFlag
        fields[8] = LVS_EX_GRIDLINES;  // dwLVExStyle
        fields[flagField] = 1;
        run_->writeSettings(fields);
        return run_->start() && e2e::waitUntil([&] { return GridLines(list_); }, kReachMs);
    }

    bool GridLinesReach(bool present) {
        return e2e::waitUntil([&] { return GridLines(list_) == present; }, kReachMs);
    }

    e2e::GallerySession gallery_;
    HWND list_ = nullptr;
    std::unique_ptr<TolvaniRun> run_;
};

constexpr int kSingleClickField = 16;
constexpr int kExitFlagField = 18;

TEST_F(RealEngineWork, PauseChosenFromTheMenuDuringAPauseResumesOnceAndLeavesOneChainOfHooks) {
    ASSERT_TRUE(Start(L"real-turns", kSingleClickField));
    TolvaniRun& run = *run_;
    {
        const SlowWindows slow;
        ASSERT_TRUE(ChooseInside(run, IDM_PAUSE, L'p')) << "the menu did not open inside the pause";
    }
    EXPECT_TRUE(GridLinesReach(true)) << "the resume chosen inside did not run";

    run.command(IDM_PAUSE);
    ASSERT_TRUE(GridLinesReach(false));
    run.command(IDM_PAUSE);
    ASSERT_TRUE(GridLinesReach(true)) << "the second resume";

    // Two chains would run the get-message hook twice for each click.
    const POINT label = e2e::centerOf(e2e::listViewItemRect(list_, 1, LVIR_LABEL));
    const LRESULT before = gallery_.counter(gallery::kReportListOpened);
    PostMessageA(list_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(label.x, label.y));
    PostMessageA(list_, WM_LBUTTONUP, 0, MAKELPARAM(label.x, label.y));
    ASSERT_TRUE(gallery_.settle());
    EXPECT_EQ(gallery_.counter(gallery::kReportListOpened) - before, 1) << "a single click did not open its item once";

    run.command(IDM_EXIT);
    EXPECT_NE(run.waitExit(), -1) << "TOLVANI still runs";
}

TEST_F(RealEngineWork, ExitChosenFromTheMenuDuringAnApplyEndsTolvaniAfterIt) {
    ASSERT_TRUE(Start(L"real-turns-exit", kExitFlagField));
    const SlowWindows slow;
    ASSERT_TRUE(ChooseInside(*run_, IDC_APPLY_BUTTON, L'x')) << "the menu did not open inside the Apply";
    EXPECT_NE(run_->waitExit(), -1) << "TOLVANI still runs";
    EXPECT_TRUE(GridLinesReach(false)) << "the exit did not clear";
}

// The resume's hooks go in on the hooking thread while the engine thread waits for it.
TEST_F(RealEngineWork, ExitChosenFromTheMenuDuringAResumeEndsTolvaniOnceTheHooksAreIn) {
    ASSERT_TRUE(Start(L"real-turns-resume", kExitFlagField));
    run_->command(IDM_PAUSE);
    ASSERT_TRUE(GridLinesReach(false));
    const SlowWindows slow;
    ASSERT_TRUE(ChooseInside(*run_, IDM_PAUSE, L'x')) << "the menu did not open inside the resume";
    EXPECT_NE(run_->waitExit(), -1) << "TOLVANI still runs";
    EXPECT_TRUE(GridLinesReach(false)) << "the exit did not clear what the resume gave";
}

}  // namespace
