// The real TOLVANI and engine with commands chosen from the tray menu while another
// runs: windows that answer slowly stretch each engine call, the menu is opened and an
// item chosen inside it. The chosen command runs after it, so the hooks go in and out
// once each: a later pause leaves no chain behind, and a later resume adds only one,
// under which a single click still opens its item once.
#include <gtest/gtest.h>

#include <atomic>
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

// `item` chosen by its access key from the tray menu, opened while `command` runs.
// True when the menu was open before the command had returned.
bool ChooseInside(TolvaniRun& run, ControlId command, wchar_t accessKey) {
    std::atomic<bool> returned{false};
    std::thread commandThread([&] {
        run.command(command);
        returned = true;
    });
    Sleep(kIntoTheCallMs);
    std::thread trayThread([&] { run.trayEvent(WM_RBUTTONDOWN); });
    HWND menu = WaitForPopupMenu(run.threadId(), 5000);
    const bool inside = menu != nullptr && !returned;
    if (menu) {
        TypeMenuChar(menu, accessKey);
        WaitMenuClosed(menu);
    }
    trayThread.join();
    commandThread.join();
    return inside;
}

TEST(RealEngine, PauseChosenFromTheMenuDuringAPauseResumesOnceAndLeavesOneChainOfHooks) {
    e2e::GallerySession gallery;
    ASSERT_TRUE(gallery.start(std::string(Paths().gallery.begin(), Paths().gallery.end())));
    HWND list = gallery.control(gallery::kReportList);

    RemoveEarlierRunFolders(L"tolvani-real-turns-");
    TolvaniRun run(L"real-turns", Engine::Real);
    Fields fields(kStyleSettingsFieldCount, 0);
    fields[1] = 1;                 // boLVFlag
    fields[8] = LVS_EX_GRIDLINES;  // dwLVExStyle
    fields[16] = 1;                // boSingleClk
    run.writeSettings(fields);
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(e2e::waitUntil([&] { return GridLines(list); }, kReachMs));

    {
        const SlowWindows slow;
        ASSERT_TRUE(ChooseInside(run, mnuPPause, L'p')) << "the menu did not open inside the pause";
    }
    EXPECT_TRUE(e2e::waitUntil([&] { return GridLines(list); }, kReachMs)) << "the resume chosen inside did not run";

    run.command(mnuPPause);
    ASSERT_TRUE(e2e::waitUntil([&] { return !GridLines(list); }, kReachMs));
    run.command(mnuPPause);
    ASSERT_TRUE(e2e::waitUntil([&] { return GridLines(list); }, kReachMs)) << "the second resume";

    // Two chains would run the get-message hook twice for each click.
    const POINT label = e2e::centerOf(e2e::listViewItemRect(list, 1, LVIR_LABEL));
    const LRESULT before = gallery.counter(gallery::kReportListOpened);
    PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(label.x, label.y));
    PostMessageA(list, WM_LBUTTONUP, 0, MAKELPARAM(label.x, label.y));
    ASSERT_TRUE(gallery.settle());
    EXPECT_EQ(gallery.counter(gallery::kReportListOpened) - before, 1) << "a single click did not open its item once";

    run.command(mnuPExit);
    EXPECT_NE(run.waitExit(), -1) << "TOLVANI still runs";
}

TEST(RealEngine, ExitChosenFromTheMenuDuringAnApplyEndsTolvaniAfterIt) {
    e2e::GallerySession gallery;
    ASSERT_TRUE(gallery.start(std::string(Paths().gallery.begin(), Paths().gallery.end())));
    HWND list = gallery.control(gallery::kReportList);

    RemoveEarlierRunFolders(L"tolvani-real-turns-exit-");
    TolvaniRun run(L"real-turns-exit", Engine::Real);
    Fields fields(kStyleSettingsFieldCount, 0);
    fields[1] = 1;                 // boLVFlag
    fields[8] = LVS_EX_GRIDLINES;  // dwLVExStyle
    fields[18] = 1;                // boExitFlag
    run.writeSettings(fields);
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(e2e::waitUntil([&] { return GridLines(list); }, kReachMs));

    const SlowWindows slow;
    ASSERT_TRUE(ChooseInside(run, cmdUpdate, L'x')) << "the menu did not open inside the Apply";
    EXPECT_NE(run.waitExit(), -1) << "TOLVANI still runs";
    EXPECT_TRUE(e2e::waitUntil([&] { return !GridLines(list); }, kReachMs)) << "the exit did not clear";
}

}  // namespace
