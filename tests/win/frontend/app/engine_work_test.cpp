// The engine's calls run on a thread of their own: a command returns at once, the
// window goes on taking input while the engine repaints, the commands that come
// meanwhile keep their order, a record waiting behind a record gives way to it, and
// the exit waits for the running call, drops the records still waiting and then
// clears and unhooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_channel.h"
#include "common/message_waits.h"
#include "lifecycle_fixture.h"
#include "settings/cleared_styles.h"
#include "tray/tray_notify.h"
#include "window/settings_window.h"
#include "window/window_mapping.h"

namespace {

using Names = std::vector<std::string>;

Names CallNames() {
    Names names;
    for (const ZarvoCall& call : EngineLog()) names.push_back(call.name);
    return names;
}

bool PauseIsChecked() {
    SendMessageW(settings_window::Window(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(settings_window::PopupMenu()),
                 0);
    return (GetMenuState(settings_window::PopupMenu(), IDM_PAUSE, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

LRESULT SendRequest(HWND window, ChannelCommand command, uint32_t ticket = 0) {
    ChannelRequest request{command, ticket};
    COPYDATASTRUCT data{kChannelTag, sizeof request, &request};
    return SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}

// The next ZARVOSetData held on the engine thread until released (or for at most
// kHoldMs): a repaint that waits on busy and hung programs, answering what is sent to
// the thread meanwhile as the engine's bounded sends do.
class HeldSetData {
public:
    static constexpr DWORD kHoldMs = 3000;
    HeldSetData()
        : release_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          returned_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
        DuringNextSetData([this] {
            SetEvent(entered_);
            WaitTakingSentMessages(release_, kHoldMs);
            SetEvent(returned_);
        });
    }
    ~HeldSetData() {
        release();
        for (HANDLE handle : {release_, returned_, entered_}) CloseHandle(handle);
    }
    HeldSetData(const HeldSetData&) = delete;
    HeldSetData& operator=(const HeldSetData&) = delete;

    // Pumps this thread's messages until the call is being held.
    bool waitEntered() const {
        return PumpUntil([this] { return WaitForSingleObject(entered_, 0) == WAIT_OBJECT_0; }, kHoldMs);
    }
    bool stillHeld() const { return WaitForSingleObject(returned_, 0) == WAIT_TIMEOUT; }
    void release() { SetEvent(release_); }

private:
    HANDLE release_;
    HANDLE returned_;
    HANDLE entered_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
};

// 適用 pressed, and its engine call being held.
bool ApplyHeld(HWND window, const HeldSetData& held) {
    SendCommand(window, IDC_APPLY_BUTTON);
    return held.waitEntered();
}

StyleSettings ControlsNow() {
    StyleSettings settings{};
    settings_window::ControlsToSettings(settings);
    return settings;
}

// A tick that changes the record the controls show.
void Toggle(ControlId box) {
    HWND control = settings_window::Control(box);
    const bool checked = SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
    SendMessageW(control, BM_SETCHECK, checked ? BST_UNCHECKED : BST_CHECKED, 0);
}

TEST(EngineWork, TheWindowTakesPostedInputWhileTheEngineRepaints) {
    const StyleSettings file = UnusualRecord(0);
    LiveForm form(&file);
    HWND box = settings_window::Control(IDC_TOOL_BAR_ON);
    const LRESULT before = SendMessageW(box, BM_GETCHECK, 0, 0);
    const WPARAM after = before == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    bool takenDuringTheCall = false;
    DuringNextSetData([&] {
        // Input is posted: a UI thread that only answers what is sent never takes it.
        PostMessageW(box, BM_SETCHECK, after, 0);
        const DWORD start = GetTickCount();
        while (!takenDuringTheCall && GetTickCount() - start < 2000) {
            DWORD_PTR state = 0;
            SendMessageTimeoutW(box, BM_GETCHECK, 0, 0, SMTO_NORMAL, 500, &state);
            takenDuringTheCall = state == after;
            Sleep(5);
        }
    });
    SendCommand(form.window(), IDC_APPLY_BUTTON);
    EXPECT_EQ(CallNames().size(), kStartCalls + 1);
    EXPECT_TRUE(takenDuringTheCall) << "the window took nothing posted while the engine repainted";
}

TEST(EngineWork, ApplyReturnsAtOnceAndRecordsThatComeMeanwhileGiveWayToTheLast) {
    const StyleSettings file = UnusualRecord(0);
    LiveForm form(&file);
    HeldSetData held;
    const StyleSettings first = ControlsNow();
    ASSERT_TRUE(ApplyHeld(form.window(), held));
    Toggle(IDC_TOOL_BAR_ON);
    SendCommand(form.window(), IDC_APPLY_BUTTON);
    Toggle(IDC_LV_GRID_LINES);
    const StyleSettings last = ControlsNow();
    SendCommand(form.window(), IDC_APPLY_BUTTON);
    EXPECT_TRUE(held.stillHeld()) << "an Apply waited for the engine's running call";
    EXPECT_TRUE(SameRecord(ReadFileRecord(), last)) << "the file is written at once";

    held.release();
    const std::vector<ZarvoCall> log = EngineLog();
    ASSERT_EQ(log.size(), kStartCalls + 2);
    EXPECT_TRUE(SameRecord(log[kStartCalls].Settings(), first));
    EXPECT_TRUE(SameRecord(log[kStartCalls + 1].Settings(), last)) << "the waiting record was not the last";
}

// The mark for work in the background comes only once the engine has taken longer
// than a moment, and goes when it is done.
TEST(EngineWork, ThePointerShowsTheSettingsBeingAppliedOnlyWhileTheEngineTakesLong) {
    const StyleSettings file = UnusualRecord(0);
    LiveForm form(&file);
    HWND window = form.window();
    const HCURSOR background = LoadCursorW(nullptr, IDC_APPSTARTING);
    auto pointerOverWindow = [window] {
        SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return GetCursor();
    };
    HeldSetData held;
    SendCommand(window, IDC_APPLY_BUTTON);
    EXPECT_NE(pointerOverWindow(), background) << "shown before a moment had passed";
    ASSERT_TRUE(held.waitEntered());
    Pump(700);
    ASSERT_TRUE(held.stillHeld());
    EXPECT_EQ(pointerOverWindow(), background);
    held.release();
    EngineLog();
    Pump(300);
    EXPECT_NE(pointerOverWindow(), background) << "still shown once the engine was done";
}

// The state and its marks change at once; the engine's calls follow in the order the
// commands came, and an Apply while paused reaches only the file.
TEST(EngineWork, CommandsDuringAnApplyKeepTheirOrderAndAnApplyBehindAPauseHandsNothing) {
    const StyleSettings file = UnusualRecord(0);
    LiveForm form(&file);
    HWND window = form.window();
    HeldSetData held;
    ASSERT_TRUE(ApplyHeld(window, held));
    Toggle(IDC_TOOL_BAR_ON);
    SendCommand(window, IDC_APPLY_BUTTON);
    const StyleSettings clearedByThePause = ClearedStyles(ReadFileRecord());
    SendCommand(window, IDM_PAUSE);
    EXPECT_TRUE(PauseIsChecked()) << "the pause waited for the engine";
    Toggle(IDC_LV_GRID_LINES);
    SendCommand(window, IDC_APPLY_BUTTON);
    const StyleSettings written = ReadFileRecord();
    SendCommand(window, IDM_PAUSE);
    EXPECT_FALSE(PauseIsChecked());
    held.release();

    const std::vector<ZarvoCall> log = EngineLog();
    Names names;
    for (const ZarvoCall& call : log) names.push_back(call.name);
    ASSERT_EQ(names, (Names{"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules", "ZARVOSetHook", "ZARVOSetData",
                            "ZARVOSetData", "ZARVOSetData", "ZARVOUnsetHook", "ZARVOSetExcludedPrograms",
                            "ZARVOSetProgramRules", "ZARVOSetHook"}));
    EXPECT_TRUE(SameRecord(log[5].Settings(), clearedByThePause)) << "the pause clears what the file held then";
    EXPECT_TRUE(SameRecord(log[9].Settings(), written)) << "the resume hooks with the file as the paused Apply left it";
}

// Another program's command that comes while the engine works is done, and says so,
// only once its own engine calls have run; ticket 0 asks for everything so far.
TEST(EngineWork, AChannelCommandIsDoneOnlyOnceTheEngineCallsBeforeItAndItsOwnHaveRun) {
    const StyleSettings file = UnusualRecord(0);
    LiveForm form(&file);
    HWND window = form.window();
    HeldSetData held;
    ASSERT_TRUE(ApplyHeld(window, held));
    const LRESULT pause = SendRequest(window, ChannelCommand::Pause);
    const LRESULT show = SendRequest(window, ChannelCommand::Show);
    ASSERT_GT(pause, 0) << "refused";
    ASSERT_GT(show, pause);
    EXPECT_TRUE(PauseIsChecked());
    for (const LRESULT ticket : {pause, show, LRESULT{0}})
        EXPECT_EQ(SendRequest(window, ChannelCommand::Query, static_cast<uint32_t>(ticket)), 0) << ticket;
    held.release();
    EXPECT_TRUE(
        PumpUntil([&] { return SendRequest(window, ChannelCommand::Query, static_cast<uint32_t>(show)) == 1; }, 5000));
    EXPECT_EQ(SendRequest(window, ChannelCommand::Query, static_cast<uint32_t>(pause)), 1);
    EXPECT_EQ(SendRequest(window, ChannelCommand::Query, 0), 1);
    EXPECT_EQ(CallNames(), (Names{"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules", "ZARVOSetHook", "ZARVOSetData",
                                  "ZARVOSetData", "ZARVOUnsetHook"}));
}

// Only a well-formed request under the channel's tag does anything.
TEST(EngineWork, AMalformedChannelRequestIsRefusedAndRunsNothing) {
    LiveForm form(nullptr);
    uint32_t bytes[3] = {static_cast<uint32_t>(ChannelCommand::Exit), 0, 0};
    const COPYDATASTRUCT requests[] = {
        {kChannelTag + 1, 2 * sizeof(uint32_t), bytes},  // another tag
        {kChannelTag, 3 * sizeof(uint32_t), bytes},      // too long
        {kChannelTag, sizeof(uint32_t), bytes},          // too short
        {kChannelTag, 2 * sizeof(uint32_t), nullptr},    // no bytes
    };
    for (const COPYDATASTRUCT& request : requests)
        EXPECT_EQ(SendMessageW(form.window(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&request)), 0);
    Pump();
    EXPECT_TRUE(IsWindow(form.window())) << "a malformed exit ran";
    EXPECT_EQ(EngineLog().size(), kStartCalls);
}

// The exit, by the menu or a log-off, while an Apply's call runs and more wait: the
// running call ends first, the waiting records never reach the engine, a waiting pause
// does, and then the file decides what the exit clears.
TEST(EngineWork, AnExitDuringAnApplyWaitsForItDropsTheWaitingRecordsThenClearsAndUnhooks) {
    enum class Route { ExitMenuItem, LogOff };
    const struct Case {
        const char* what;
        Route route;
        bool pauseWaits;
        Names calls;  // after the start's
    } cases[] = {
        {"exit", Route::ExitMenuItem, false, {"ZARVOSetData", "ZARVOSetData", "ZARVOUnsetHook"}},
        {"log-off", Route::LogOff, false, {"ZARVOSetData", "ZARVOSetData", "ZARVOUnsetHook"}},
        {"exit behind a pause", Route::ExitMenuItem, true, {"ZARVOSetData", "ZARVOSetData", "ZARVOUnsetHook"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StyleSettings file = UnusualRecord(1);
        LiveForm form(&file);
        HWND window = form.window();
        const StyleSettings first = ControlsNow();
        {
            HeldSetData held;
            ASSERT_TRUE(ApplyHeld(window, held));
            Toggle(IDC_TOOL_BAR_ON);
            SendCommand(window, IDC_APPLY_BUTTON);
            if (c.pauseWaits) SendCommand(window, IDM_PAUSE);
            // The exit waits for the held call, which lets go after its bound.
            if (c.route == Route::ExitMenuItem) {
                SendCommand(window, IDM_EXIT);
            } else {
                SendMessageW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
            }
            EXPECT_FALSE(held.stillHeld());
        }
        EXPECT_FALSE(IsWindow(window)) << "the exit did not run";
        const std::vector<ZarvoCall> log = EngineLog();
        Names names;
        for (size_t i = kStartCalls; i < log.size(); ++i) names.push_back(log[i].name);
        ASSERT_EQ(names, c.calls);
        EXPECT_TRUE(SameRecord(log[kStartCalls].Settings(), first));
        EXPECT_TRUE(SameRecord(log[kStartCalls + 1].Settings(), ClearedStyles(ReadFileRecord())))
            << "not the file's cleared record";
        EXPECT_EQ(Recorded().notify.back().message, static_cast<DWORD>(NIM_DELETE));
        // Paused by then, the hooks are out before the icon goes.
        EXPECT_EQ(Recorded().notify.back().engineCallsBefore, c.pauseWaits ? log.size() : log.size() - 1)
            << "the icon goes before the hooks";
    }
}

void TrayRightPress(HWND window) { SendMessageW(window, kTrayCallbackMessage, 1, WM_RBUTTONDOWN); }

// The engine's own sends reach the window while it works, and a menu opened by one
// runs its command then; the pause chosen there resumes after the running pause, with
// one hooking thread.
TEST(EngineWork, PauseChosenFromTheMenuWhileAPauseClearsResumesAfterItWithOneHookingThread) {
    const StyleSettings file = UnusualRecord(0);
    LiveForm form(&file);
    PopupSeen& popups = WatchPopups(PopupAnswer::AccessKeyP);
    HWND window = form.window();
    bool ran = false;
    DuringNextSetData([window, &ran] {
        TrayRightPress(window);
        ran = true;
    });

    SendCommand(window, IDM_PAUSE);
    ASSERT_EQ(CallNames(),
              (Names{"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules", "ZARVOSetHook", "ZARVOSetData",
                     "ZARVOUnsetHook", "ZARVOSetExcludedPrograms", "ZARVOSetProgramRules", "ZARVOSetHook"}));
    ASSERT_TRUE(ran);
    EXPECT_EQ(popups.count, 1) << "the menu opened inside the pause";
    EXPECT_TRUE(SameRecord(EngineLog()[3].Settings(), ClearedStyles(file)));
    EXPECT_FALSE(PauseIsChecked());
    WatchPopups(PopupAnswer::Cancel);

    // Paused again, the one hooking thread goes: one unhook, from the thread that hooked.
    SendCommand(window, IDM_PAUSE);
    const std::vector<ZarvoCall> log = EngineLog();
    ASSERT_EQ(log.size(), 10u);
    EXPECT_EQ(log[9].name, "ZARVOUnsetHook");
    EXPECT_EQ(log[9].thread, log[7].thread);
    EXPECT_NE(log[7].thread, GetCurrentThreadId());
    EXPECT_TRUE(PauseIsChecked());
}

// An exit chosen from the menu while a resume installs the hooks runs once they are
// in, and clears only when the file says so. (The shell's tray callback does not wait
// for its answer; a send that did would wait for an exit that waits for the hooks.)
TEST(EngineWork, ExitChosenFromTheMenuWhileAResumeHooksRunsOnceTheHooksAreIn) {
    for (const int32_t exitFlag : {0, 1}) {
        SCOPED_TRACE(exitFlag);
        const StyleSettings file = UnusualRecord(exitFlag);
        LiveForm form(&file, nullptr, true);
        ASSERT_EQ(CallNames(), (Names{"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules"}));
        PopupSeen& popups = WatchPopups(PopupAnswer::AccessKeyX);
        HWND window = form.window();
        DuringNextCall("ZARVOSetHook",
                       [window] { SendNotifyMessageW(window, kTrayCallbackMessage, 1, WM_RBUTTONDOWN); });

        SendCommand(window, IDM_PAUSE);
        EXPECT_TRUE(PumpUntil([window] { return !IsWindow(window); }, 5000)) << "the exit did not run";
        EXPECT_EQ(popups.count, 1);
        Names want = {"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules", "ZARVOSetExcludedPrograms",
                      "ZARVOSetProgramRules",     "ZARVOSetHook",         "ZARVOUnsetHook"};
        if (exitFlag != 0) want.insert(want.begin() + 5, "ZARVOSetData");
        EXPECT_EQ(CallNames(), want);
        WatchPopups(PopupAnswer::Cancel);
    }
}

}  // namespace
