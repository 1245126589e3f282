// Every way the window is unloaded runs the exit sequence once: the file's record
// decides whether the added styles are cleared, the icon goes, the hooks go last,
// and the file is left as it was.
#include <gtest/gtest.h>

#include "lifecycle_fixture.h"
#include "tray/tray_notify.h"
#include "window/settings_window.h"
#include "window/window_mapping.h"

namespace {

enum class Route { ExitMenuItem, CloseButton, WindowMenuClose, SessionEnds };

// The messages are sent, not posted, so the window procedure has dealt with them when this
// returns. The caller relies on that when it checks that the window is gone before it calls
// Pump().
void Unload(HWND window, Route route) {
    switch (route) {
        case Route::ExitMenuItem: SendCommand(window, IDM_EXIT); break;
        case Route::CloseButton: SendMessageW(window, WM_CLOSE, 0, 0); break;
        case Route::WindowMenuClose: SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); break;
        case Route::SessionEnds:
            // The question must be answered with TRUE but ends nothing by itself; the
            // WM_ENDSESSION with TRUE after it starts the exit.
            EXPECT_TRUE(SendMessageW(window, WM_QUERYENDSESSION, 0, 0));
            SendMessageW(window, WM_ENDSESSION, TRUE, 0);
            break;
    }
}

// The record expected in the clearing call: ten style fields become zero, while flags such as
// boTVFlag, boMenuHotTrack and boExitFlag keep the file's values. The parameter is a copy, so the
// caller's record stays whole.
StyleSettings Cleared(StyleSettings settings) {
    settings.dwTVExStyle = settings.dwLVExStyle = settings.iLVAutoWidth = settings.dwTBExStyle = 0;
    settings.dwTCExStyle = settings.dwTCExStyle2 = settings.dwHDExStyle = settings.dwPBExStyle = 0;
    settings.dwTRExStyle = settings.boSingleClk = 0;
    return settings;
}

// The exit goes by the file and not by the controls. In {0, 1, ExitMenuItem} the file says off
// while an unapplied tick says on, so no ZARVOSetData may come; in {1, 0, ExitMenuItem} it is the
// reverse and the clearing call must come. The values 2 and -1 show that a flag other than 1 also
// counts as on.
TEST(ExitSequence, ClearsOnlyForAnExitFlagThatIsOnThenDeletesTheIconAndUnhooksLast) {
    struct Case {
        int32_t exitFlag;
        int32_t exitFlagInControls;  // changed, never applied
        Route route;
    } cases[] = {
        {0, 1, Route::ExitMenuItem}, {1, 0, Route::ExitMenuItem}, {2, 1, Route::ExitMenuItem},
        {-1, 1, Route::CloseButton}, {1, 1, Route::CloseButton},  {1, 0, Route::WindowMenuClose},
        {0, 0, Route::SessionEnds},  {1, 1, Route::SessionEnds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "exit flag " << c.exitFlag << " route " << static_cast<int>(c.route));
        const StyleSettings file = UnusualRecord(c.exitFlag);
        LiveForm form(&file);
        StyleSettings edited = file;
        edited.boExitFlag = c.exitFlagInControls;
        settings_window::SettingsToControls(edited);
        const std::string before = ReadBytes(IniPath());

        Unload(form.window(), c.route);
        EXPECT_FALSE(IsWindow(form.window())) << "destroyed before the call returns";
        Pump();

        const std::vector<ZarvoCall> log = EngineLog();
        std::vector<std::string> names;
        for (const ZarvoCall& call : log) names.push_back(call.name);
        // On when not zero, as the engine reads a flag.
        if (c.exitFlag != 0) {
            ASSERT_EQ(names, (std::vector<std::string>{"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules",
                                                       "ZARVOSetHook", "ZARVOSetData", "ZARVOUnsetHook"}));
            // Index 3 is the first call after the three of the start. The expected record is built
            // from the file, so the exit flag changed in the controls must not reach the engine.
            EXPECT_TRUE(SameRecord(log[3].Settings(), Cleared(file)));
        } else {
            ASSERT_EQ(names, (std::vector<std::string>{"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules",
                                                       "ZARVOSetHook", "ZARVOUnsetHook"}));
        }
        ASSERT_EQ(Recorded().notify.size(), 2u);
        const NotifyCall& deleted = Recorded().notify[1];
        EXPECT_EQ(deleted.message, static_cast<DWORD>(NIM_DELETE));
        EXPECT_EQ(memcmp(&deleted.record, &Recorded().notify[0].record, 88), 0) << "the record as it was added";
        // Only the unhook may follow the deletion. With the flag on the log has 5 calls and 4 came
        // before the icon went; with it off, 4 and 3.
        EXPECT_EQ(deleted.engineCallsBefore, log.size() - 1) << "the icon goes before the hooks";
        EXPECT_EQ(ReadBytes(IniPath()), before);
    }
}

// What may come in while the exit waits in a call that lets sent messages in: the
// engine's broadcast repaint (ZARVOSetData), the shell's send (NIM_DELETE) or the
// wait for the hooking thread's ZARVOUnsetHook, which a send from another thread
// interrupts.
enum class Intruder {
    TrayDoubleClick,
    TrayRightPress,
    TrayMenuExit,
    ExitCommand,
    ApplyCommand,
    SettingsCommand,
    SessionEnds,
    TaskbarCreated,
};
// Indexed by the value of Intruder, so the names must keep the order of the enum, and a new
// enumerator needs its name at the same place.
const char* const kIntruderNames[] = {"tray double-click", "tray right press", "終了(&X) from the tray menu",
                                      "終了(&X)",          "適用(&A)",         "設定(&S)...",
                                      "the session ends",  "a new taskbar"};

void Intrude(HWND window, Intruder intruder) {
    switch (intruder) {
        case Intruder::TrayDoubleClick: SendMessageW(window, kTrayCallbackMessage, 1, WM_LBUTTONDBLCLK); break;
        // Both send the same right press. They differ in the answer the test gives WatchPopups:
        // for TrayMenuExit a menu that opened would choose the exit, for TrayRightPress it would
        // be cancelled.
        case Intruder::TrayRightPress:
        case Intruder::TrayMenuExit: SendMessageW(window, kTrayCallbackMessage, 1, WM_RBUTTONDOWN); break;
        case Intruder::ExitCommand: SendCommand(window, IDM_EXIT); break;
        case Intruder::ApplyCommand: SendCommand(window, IDC_APPLY_BUTTON); break;
        case Intruder::SettingsCommand: SendCommand(window, IDM_SETTINGS); break;
        case Intruder::SessionEnds: SendMessageW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF); break;
        // The shell broadcasts this registered message when it creates the taskbar, the usual cue
        // for a program to add its icon again. During the exit the icon must not come back.
        case Intruder::TaskbarCreated: SendMessageW(window, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0); break;
    }
}

struct DestroysSeen {
    HWND window = nullptr;
    int count = 0;
};
// A hook procedure gets no argument of the caller's own, so the window and the count are global;
// the test sets them afresh for each case.
DestroysSeen g_destroys;

// WH_CALLWNDPROC shows a sent message before the window procedure gets it. Comparing the handle
// leaves out the WM_DESTROY that child controls receive along with their parent.
LRESULT CALLBACK CountDestroys(int code, WPARAM wParam, LPARAM lParam) {
    const CWPSTRUCT& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent.message == WM_DESTROY && sent.hwnd == g_destroys.window) ++g_destroys.count;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Removes what it counts, so the quit is not left in the queue for Pump() or for the next case's
// form.
int QuitMessagesPending() {
    int count = 0;
    for (MSG msg; PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);) ++count;
    return count;
}

TEST(ExitSequence, TrayEventsAndCommandsArrivingDuringTheExitDoNothingAndTheExitRunsOnce) {
    enum class During { ClearingCall, IconDeletion, Unhooking };
    const char* const duringNames[] = {"the clearing call", "the icon's deletion", "the unhooking"};
    struct Case {
        Intruder intruder;
        During during;
    } cases[] = {
        {Intruder::TrayDoubleClick, During::ClearingCall}, {Intruder::TrayRightPress, During::ClearingCall},
        {Intruder::TrayMenuExit, During::ClearingCall},    {Intruder::ExitCommand, During::ClearingCall},
        {Intruder::ApplyCommand, During::ClearingCall},    {Intruder::SettingsCommand, During::ClearingCall},
        {Intruder::SessionEnds, During::ClearingCall},     {Intruder::TrayDoubleClick, During::IconDeletion},
        {Intruder::TrayMenuExit, During::IconDeletion},    {Intruder::ExitCommand, During::IconDeletion},
        {Intruder::ApplyCommand, During::IconDeletion},    {Intruder::TaskbarCreated, During::ClearingCall},
        {Intruder::TaskbarCreated, During::IconDeletion},  {Intruder::TrayDoubleClick, During::Unhooking},
        {Intruder::TrayMenuExit, During::Unhooking},       {Intruder::ExitCommand, During::Unhooking},
        {Intruder::ApplyCommand, During::Unhooking},       {Intruder::SessionEnds, During::Unhooking},
        {Intruder::TaskbarCreated, During::Unhooking},
    };
    // One hook serves the whole table. It needs no module handle because its thread and its
    // procedure belong to this process.
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, CountDestroys, nullptr, GetCurrentThreadId());
    for (const Case& c : cases) {
        const bool clears = c.during == During::ClearingCall;
        SCOPED_TRACE(testing::Message() << kIntruderNames[static_cast<int>(c.intruder)] << " during "
                                        << duringNames[static_cast<int>(c.during)]);
        // With the flag at 0 the exit makes no ZARVOSetData call, so an intrusion waiting for the
        // clearing call would never run. The other two stages come with either flag and use 0.
        const StyleSettings file = UnusualRecord(clears ? 1 : 0);
        LiveForm form(&file);
        const std::string before = ReadBytes(IniPath());
        g_destroys = DestroysSeen{form.window(), 0};
        PopupSeen& popups =
            WatchPopups(c.intruder == Intruder::TrayMenuExit ? PopupAnswer::AccessKeyX : PopupAnswer::Cancel);
        HWND window = form.window();
        bool delivered = false;
        // Sampled inside the callback, because once the exit is over the window is destroyed and
        // IsWindowVisible gives FALSE whatever happened before. The delivered flag keeps a case
        // from passing when its intrusion never ran.
        bool shownAfter = false;
        auto intrude = [&] {
            delivered = true;
            Intrude(window, c.intruder);
            shownAfter = IsWindowVisible(window) != 0;
        };
        // The callback holds this iteration's locals by reference, so it must run before the
        // iteration ends. It is set only now, with the form started, so that it meets the exit's
        // calls.
        switch (c.during) {
            case During::ClearingCall: DuringNextSetData(intrude); break;
            case During::IconDeletion: Recorded().duringIconDeletion = intrude; break;
            case During::Unhooking: DuringNextCall("ZARVOUnsetHook", intrude); break;
        }

        SendCommand(window, IDM_EXIT);
        EXPECT_TRUE(delivered);
        EXPECT_FALSE(shownAfter) << "the window being unloaded was shown";
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(QuitMessagesPending(), 1);
        Pump();

        std::vector<std::string> names;
        for (const ZarvoCall& call : EngineLog()) names.push_back(call.name);
        std::vector<std::string> want = {"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules", "ZARVOSetHook",
                                         "ZARVOUnsetHook"};
        // Position 3 is just after ZARVOSetHook, so the clearing call is expected between the
        // start's calls and ZARVOUnsetHook.
        if (clears) want.insert(want.begin() + 3, "ZARVOSetData");
        EXPECT_EQ(names, want);
        EXPECT_EQ(g_destroys.count, 1);
        EXPECT_EQ(popups.count, 0) << "a menu opened on the window being unloaded";
        EXPECT_EQ(Recorded().notify.size(), 2u) << "the icon added and deleted, once each";
        EXPECT_EQ(Recorded().notify.back().message, static_cast<DWORD>(NIM_DELETE));
        EXPECT_EQ(ReadBytes(IniPath()), before) << "the exit wrote the settings file";
    }
    // The hook and the popup answer outlast a single case, so both are put back here and do not
    // carry over into later tests.
    UnhookWindowsHookEx(hook);
    WatchPopups(PopupAnswer::Cancel);
}

// FALSE in WM_ENDSESSION means that the session goes on after all, so only the TRUE form may start
// the exit. The single notify call is the icon's adding at the start; a second one would mean it
// was deleted.
TEST(ExitSequence, AskingWhetherTheSessionMayEndOrACancelledEndLeavesTheProgramRunning) {
    LiveForm form(nullptr);
    EXPECT_TRUE(SendMessageW(form.window(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF));
    SendMessageW(form.window(), WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
    Pump();
    EXPECT_TRUE(IsWindow(form.window()));
    EXPECT_EQ(EngineLog().size(), kStartCalls);
    EXPECT_EQ(Recorded().notify.size(), 1u);
}

}  // namespace
