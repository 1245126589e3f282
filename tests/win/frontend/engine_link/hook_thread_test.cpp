// The hooks go in and out on a thread of their own: Windows calls a hook of the other
// bitness on the thread that installed it, so that thread must only take messages.
// The other engine calls run on the engine thread, which answers what is sent to it
// while it waits for the hooking thread; the window and the settings file stay on the
// UI thread.
#include <gtest/gtest.h>

#include "find_window.h"
#include "lifecycle_fixture.h"

namespace {

// From the calling thread to the settings window of thread `ui`; false when it is not
// answered. The hooks go in while the UI thread makes the window, so it may not exist yet.
bool WindowAnswers(DWORD ui) {
    HWND window = e2e::waitForTopWindow(ui, "TolvaniSettingsWindow", 5000);
    DWORD_PTR result = 0;
    return window != nullptr && SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result) != 0;
}

bool ThreadHasEnded(DWORD threadId) {
    HANDLE thread = OpenThread(SYNCHRONIZE, FALSE, threadId);
    if (!thread) return true;
    const bool ended = WaitForSingleObject(thread, 0) == WAIT_OBJECT_0;
    CloseHandle(thread);
    return ended;
}

TEST(HookThread, SetHookAndUnsetHookRunOnAThreadOfTheirOwnTheOtherCallsOnTheEngineThreadWhileTheUiThreadAnswers) {
    const DWORD ui = GetCurrentThreadId();
    bool answeredDuringSetHook = false;
    bool answeredDuringUnsetHook = false;
    DuringNextCall("ZARVOSetHook", [&] { answeredDuringSetHook = WindowAnswers(ui); });
    const StyleSettings file = UnusualRecord(1);
    LiveForm form(&file);
    ASSERT_EQ(Recorded().notify.size(), 1u);
    EXPECT_EQ(Recorded().notify[0].engineCallsBefore, kStartCalls) << "the icon comes after the hooks";

    Click(IDC_APPLY_BUTTON);
    const std::string applied = ReadBytes(IniPath());
    DuringNextCall("ZARVOUnsetHook", [&] { answeredDuringUnsetHook = WindowAnswers(ui); });
    SendCommand(form.window(), IDM_EXIT);
    Pump();

    const std::vector<ZarvoCall> log = EngineLog();
    std::vector<std::string> names;
    for (const ZarvoCall& call : log) names.push_back(call.name);
    ASSERT_EQ(names, (std::vector<std::string>{"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules", "ZARVOSetHook",
                                               "ZARVOSetData", "ZARVOSetData", "ZARVOUnsetHook"}));
    const DWORD hooking = log[2].thread;
    EXPECT_NE(hooking, ui) << "the hooks were installed on the UI thread";
    EXPECT_EQ(log[5].thread, hooking) << "unhooked on another thread than the one that hooked";
    const DWORD engine = log[0].thread;  // the list's engine call
    EXPECT_NE(engine, ui) << "the engine was called on the UI thread";
    EXPECT_NE(engine, hooking);
    EXPECT_EQ(log[1].thread, engine) << "the rules' engine call";
    EXPECT_EQ(log[3].thread, engine) << "Apply's engine call";
    EXPECT_EQ(log[4].thread, engine) << "the exit's clearing call";
    const std::wstring folder = IniPath().substr(0, IniPath().find_last_of(L'\\') + 1);
    EXPECT_EQ(ReadBytes(folder + L"ZARVOSetData.INI"), applied) << "the file is written before the engine call";
    EXPECT_TRUE(answeredDuringSetHook) << "the UI thread took no sent message while the hooks went in";
    EXPECT_TRUE(answeredDuringUnsetHook) << "the UI thread took no sent message while the hooks went out";
    EXPECT_EQ(Recorded().notify.size(), 2u);
    EXPECT_EQ(Recorded().notify[1].engineCallsBefore, 5u) << "the icon goes before the hooks";
    EXPECT_TRUE(ThreadHasEnded(hooking)) << "the hooking thread outlived the unhooking";
    EXPECT_TRUE(ThreadHasEnded(engine)) << "the engine thread outlived the exit";
}

// What another thread sees of one window while the engine thread is held, never pumping.
struct HeldProbe {
    HWND window;
    bool answered;
};

DWORD WINAPI SendToProbedWindow(void* probe) {
    HeldProbe& held = *static_cast<HeldProbe*>(probe);
    DWORD_PTR result = 0;
    held.answered = SendMessageTimeoutW(held.window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result) != 0;
    return 0;
}

// Programs of the other bitness wait on the hooking thread for every hooked message;
// a send to its window stands for them. The engine thread is held inside Apply's
// engine call, after the file was written, until the send has its answer or has given up.
TEST(HookThread, AWindowOfTheHookingThreadAnswersWhileTheEngineThreadIsHeld) {
    LiveForm form(nullptr);
    ASSERT_EQ(EngineLog().size(), kStartCalls);
    HeldProbe probe{e2e::windowOfThread(EngineLog().back().thread), false};
    ASSERT_NE(probe.window, nullptr) << "the thread that installed the hooks has no window";
    bool answeredWhileHeld = false;
    DuringNextSetData([&] {
        HANDLE sender = CreateThread(nullptr, 0, SendToProbedWindow, &probe, 0, nullptr);
        WaitForSingleObject(sender, INFINITE);
        CloseHandle(sender);
        answeredWhileHeld = probe.answered;
    });
    Click(IDC_APPLY_BUTTON);
    EXPECT_EQ(EngineLog().size(), kStartCalls + 1) << "Apply reached the engine";
    EXPECT_TRUE(answeredWhileHeld) << "the hooking thread answered only once the engine thread was free";
}

}  // namespace
