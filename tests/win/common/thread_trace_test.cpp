// The threads' trace in-process: nothing is kept until TOLVANI_TRACE names a file;
// then each named thread's last calls are written out at the exit and on the dump
// event, the latter while the thread still waits. The trace is on for the rest of the
// process once turned on, so the first test sees it off.
#include "common/thread_trace.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

using thread_trace::Call;
using thread_trace::Lane;
using thread_trace::Scope;

std::wstring TraceFile() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    return std::wstring(temp) + L"zarvo-thread-trace-" + std::to_wstring(GetCurrentProcessId()) + L".txt";
}

std::string FileText(const std::wstring& path) {
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "";
    std::string text(1 << 16, '\0');
    DWORD read = 0;
    ReadFile(file, &text[0], static_cast<DWORD>(text.size()), &read, nullptr);
    CloseHandle(file);
    text.resize(read);
    return text;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

void TurnOn() {
    if (thread_trace::On()) return;
    SetEnvironmentVariableW(L"TOLVANI_TRACE", TraceFile().c_str());
    thread_trace::StartFromEnvironment(L"");
}

// A thread of the given lane running `work`.
template <typename Work>
void OnLaneThread(Lane lane, Work work) {
    std::thread thread([&] {
        thread_trace::NameThisThread(lane);
        work();
    });
    thread.join();
}

TEST(ThreadTrace, KeepsNothingAndWritesNothingUntilTheVariableNamesAFile) {
    ASSERT_FALSE(thread_trace::On()) << "this test must run first";
    DeleteFileW(TraceFile().c_str());
    SetEnvironmentVariableW(L"TOLVANI_TRACE", nullptr);
    thread_trace::StartFromEnvironment(L"");
    EXPECT_FALSE(thread_trace::On());
    OnLaneThread(Lane::kUi, [] {
        EXPECT_EQ(thread_trace::Begin(Call::kExit), -1);
        const Scope traced(Call::kTrayDelete);
    });
    thread_trace::WriteOut();
    EXPECT_EQ(GetFileAttributesW(TraceFile().c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(ThreadTrace, WritesEachThreadsCallsWithTheirWindowAndWhatIsStillRunning) {
    TurnOn();
    HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    int open = -1;
    OnLaneThread(Lane::kEngine, [&] {
        { const Scope traced(Call::kHostSend, window, 3); }
        open = thread_trace::Begin(Call::kSetData, nullptr, 1);
    });
    // A thread that no lane names is left out.
    std::thread([] { const Scope traced(Call::kTrayAdd); }).join();
    thread_trace::WriteOut();
    const std::string text = FileText(TraceFile());
    EXPECT_NE(text.find("engine thread"), std::string::npos) << text;
    EXPECT_NE(text.find("send: WM_COPYDATA to the host  window 0x"), std::string::npos) << text;
    EXPECT_NE(text.find("(Static, process " + std::to_string(GetCurrentProcessId()) + ")  value 3  took"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("ZARVOSetData  value 1  STILL IN IT after"), std::string::npos) << text;
    EXPECT_EQ(text.find("NIM_ADD"), std::string::npos) << text;
    thread_trace::End(open);
    DestroyWindow(window);
}

TEST(ThreadTrace, KeepsTheLastCallsOfEachThreadAndEndsNoNewerOneForAnOlderOne) {
    TurnOn();
    OnLaneThread(Lane::kHook, [] {
        const int pushedOut = thread_trace::Begin(Call::kPump);
        for (int i = 0; i < 100; ++i) const Scope traced(Call::kUnsetHook);
        const int last = thread_trace::Begin(Call::kSetHook);
        thread_trace::End(pushedOut, 7);
        thread_trace::WriteOut();
        thread_trace::End(last);
    });
    const std::string text = FileText(TraceFile());
    EXPECT_NE(text.find("hooking thread (thread"), std::string::npos) << text;
    EXPECT_NE(text.find("the last 48 of 102 calls"), std::string::npos) << text;
    EXPECT_EQ(text.find("taking messages"), std::string::npos) << text;
    EXPECT_EQ(text.find("result 7"), std::string::npos) << text;
    EXPECT_EQ(Count(text, "ZARVOUnsetHook  value 0  took"), 47u) << text;
    EXPECT_NE(text.find("ZARVOSetHook  value 0  STILL IN IT"), std::string::npos) << text;
}

// The writer has a thread of its own: the record comes out while the traced thread
// is still in its wait.
TEST(ThreadTrace, TheDumpEventWritesTheRecordWhileTheThreadStillWaits) {
    TurnOn();
    DeleteFileW(TraceFile().c_str());
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE waiting = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread ui([&] {
        thread_trace::NameThisThread(Lane::kUi);
        const Scope traced(Call::kTrayDelete);
        SetEvent(waiting);
        WaitForSingleObject(release, INFINITE);
    });
    WaitForSingleObject(waiting, INFINITE);
    HANDLE dump = CreateEventW(nullptr, TRUE, FALSE, L"Local\\TOLVANI.TraceDump");
    SetEvent(dump);
    std::string text;
    for (int tries = 0; tries < 500 && text.find("STILL IN IT") == std::string::npos; ++tries) {
        Sleep(10);
        text = FileText(TraceFile());
    }
    SetEvent(release);
    ui.join();
    EXPECT_NE(text.find("written on the dump event"), std::string::npos) << text;
    EXPECT_NE(text.find("Shell_NotifyIcon(NIM_DELETE)  value 0  STILL IN IT"), std::string::npos) << text;
    for (HANDLE handle : {release, waiting, dump}) CloseHandle(handle);
}

}  // namespace
