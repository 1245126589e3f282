#include "common/message_waits.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr UINT kProbe = WM_APP + 5;

LONG g_probes = 0;

LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kProbe) {
        ++g_probes;
        return 42;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A window of this thread that counts kProbe, and an event that stands for
// TOLVANI's process.
class MessagePump : public testing::Test {
protected:
    void SetUp() override {
        g_probes = 0;
        WNDCLASSW probeClass{};
        probeClass.lpfnWndProc = ProbeProc;
        probeClass.hInstance = GetModuleHandleW(nullptr);
        probeClass.lpszClassName = L"WaitsProbe";
        RegisterClassW(&probeClass);
        window_ = CreateWindowExW(0, L"WaitsProbe", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        ASSERT_NE(window_, nullptr);
        tolvani_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    }
    void TearDown() override {
        DestroyWindow(window_);
        CloseHandle(tolvani_);
    }

    HWND window_ = nullptr;
    HANDLE tolvani_ = nullptr;
};

// Out-of-context hook calls reach the host's thread as sent messages: the loop
// takes them while it waits.
TEST_F(MessagePump, TakesSentMessagesUntilTolvaniEnds) {
    DWORD_PTR answer = 0;
    LRESULT delivered = 0;
    std::thread other([&] {
        delivered = SendMessageTimeoutW(window_, kProbe, 0, 0, SMTO_NORMAL, 5000, &answer);
        SetEvent(tolvani_);
    });
    PumpUntilSignaled(tolvani_);
    other.join();
    EXPECT_NE(delivered, 0);
    EXPECT_EQ(answer, 42u);
    EXPECT_EQ(g_probes, 1);
}

TEST_F(MessagePump, EndsAtOnceWhenTolvaniHasEndedAlready) {
    SetEvent(tolvani_);
    PumpUntilSignaled(tolvani_);
    EXPECT_EQ(WaitForSingleObject(tolvani_, 0), WAIT_OBJECT_0);
}

// The posted message before WM_QUIT is dispatched; the loop ends on WM_QUIT while
// TOLVANI still runs. The other thread only ends the wait if the loop missed it.
TEST_F(MessagePump, EndsOnQuitAfterDispatchingWhatCameBefore) {
    PostMessageW(window_, kProbe, 0, 0);
    PostQuitMessage(0);
    HANDLE rescue = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread other([&] {
        if (WaitForSingleObject(rescue, 10000) == WAIT_TIMEOUT) SetEvent(tolvani_);
    });
    PumpUntilSignaled(tolvani_);
    const bool endedByQuit = WaitForSingleObject(tolvani_, 0) == WAIT_TIMEOUT;
    SetEvent(rescue);
    other.join();
    CloseHandle(rescue);
    EXPECT_TRUE(endedByQuit);
    EXPECT_EQ(g_probes, 1);
}

}  // namespace
