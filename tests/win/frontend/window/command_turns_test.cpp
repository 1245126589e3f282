// One engine call at a time: the engine calls let sent messages in, so the tray's
// callback can open the menu inside a running command. What is chosen there runs after
// the running command, in the order chosen, and a log-off's close is never dropped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_channel.h"
#include "lifecycle_fixture.h"
#include "settings/cleared_styles.h"
#include "tray/tray_notify.h"
#include "window/settings_window.h"

namespace {

using Names = std::vector<std::string>;

Names CallNames() {
    Names names;
    for (const ZarvoCall& call : EngineLog()) names.push_back(call.name);
    return names;
}

void SendCommand(HWND window, int id) { SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, 0), 0); }
void TrayRightPress(HWND window) { SendMessageW(window, kTrayCallbackMessage, 1, WM_RBUTTONDOWN); }

bool PauseIsChecked() {
    SendMessageW(settings_window::Window(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(settings_window::PopupMenu()), 0);
    return (GetMenuState(settings_window::PopupMenu(), IDM_PAUSE, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

// Whatever runs inside `call`: what the menu opened there chose, and the calls the
// engine had seen when the intrusion returned.
struct Inside {
    bool ran = false;
    Names callsWhenDone;
};

void Intrude(const char* call, HWND window, Inside& inside, void (*intrusion)(HWND)) {
    DuringNextCall(call, [window, &inside, intrusion] {
        intrusion(window);
        inside.ran = true;
        inside.callsWhenDone = CallNames();
    });
}

TEST(CommandTurns, PauseChosenFromTheMenuWhileAPauseClearsResumesAfterItWithOneHookingThread) {
    const StyleSettings file = UnusualRecord(0);
    LiveForm form(&file);
    PopupSeen& popups = WatchPopups(PopupAnswer::AccessKeyP);
    Inside inside;
    Intrude("ZARVOSetData", form.window(), inside, TrayRightPress);

    SendCommand(form.window(), IDM_PAUSE);
    Pump();
    ASSERT_TRUE(inside.ran);
    EXPECT_EQ(popups.count, 1) << "the menu opened inside the pause";
    EXPECT_EQ(inside.callsWhenDone, (Names{"ZARVOSetExcludedPrograms", "ZARVOSetHook", "ZARVOSetData"}))
        << "the resume ran inside the pause";
    ASSERT_EQ(CallNames(), (Names{"ZARVOSetExcludedPrograms", "ZARVOSetHook", "ZARVOSetData", "ZARVOUnsetHook",
                                  "ZARVOSetExcludedPrograms", "ZARVOSetHook"}));
    EXPECT_TRUE(SameRecord(EngineLog()[2].Settings(), ClearedStyles(file)));
    EXPECT_FALSE(PauseIsChecked());
    WatchPopups(PopupAnswer::Cancel);

    // Paused again, the one hooking thread goes: one unhook, from the thread that hooked.
    SendCommand(form.window(), IDM_PAUSE);
    Pump();
    const std::vector<ZarvoCall> log = EngineLog();
    ASSERT_EQ(log.size(), 8u);
    EXPECT_EQ(log[7].name, "ZARVOUnsetHook");
    EXPECT_EQ(log[7].thread, log[5].thread);
    EXPECT_NE(log[5].thread, GetCurrentThreadId());
    EXPECT_TRUE(PauseIsChecked());
}

LRESULT SendRequest(HWND window, ChannelCommand command, uint32_t ticket = 0) {
    ChannelRequest request{command, ticket};
    COPYDATASTRUCT data{kChannelTag, sizeof request, &request};
    return SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}

// Another program's /pause that comes while an Apply hands the engine its record takes
// its turn after the Apply, and is reported done only then.
TEST(CommandTurns, AChannelCommandDuringAnApplyRunsAfterItAndIsDoneOnlyThen) {
    const StyleSettings file = UnusualRecord(0);
    LiveForm form(&file);
    LRESULT ticket = 0;
    LRESULT doneInside = -1;
    Names callsInside;
    DuringNextCall("ZARVOSetData", [&] {
        ticket = SendRequest(form.window(), ChannelCommand::Pause);
        doneInside = SendRequest(form.window(), ChannelCommand::Query, static_cast<uint32_t>(ticket));
        callsInside = CallNames();
    });
    SendCommand(form.window(), IDC_APPLY_BUTTON);
    Pump();
    ASSERT_GT(ticket, 0) << "the request was refused";
    EXPECT_EQ(doneInside, 0) << "reported done while the Apply still ran";
    EXPECT_EQ(callsInside, (Names{"ZARVOSetExcludedPrograms", "ZARVOSetHook", "ZARVOSetData"}));
    EXPECT_EQ(SendRequest(form.window(), ChannelCommand::Query, static_cast<uint32_t>(ticket)), 1);
    EXPECT_EQ(CallNames(), (Names{"ZARVOSetExcludedPrograms", "ZARVOSetHook", "ZARVOSetData", "ZARVOSetData",
                                  "ZARVOUnsetHook"}));
    EXPECT_TRUE(PauseIsChecked());
}

// Only a well-formed request under the channel's tag does anything.
TEST(CommandTurns, AMalformedChannelRequestIsRefusedAndRunsNothing) {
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

TEST(CommandTurns, ExitChosenFromTheMenuWhileAResumeHooksRunsOnceTheHooksAreIn) {
    for (const int32_t exitFlag : {0, 1}) {
        SCOPED_TRACE(exitFlag);
        const StyleSettings file = UnusualRecord(exitFlag);
        LiveForm form(&file, nullptr, true);
        ASSERT_EQ(CallNames(), (Names{"ZARVOSetExcludedPrograms"}));
        PopupSeen& popups = WatchPopups(PopupAnswer::AccessKeyX);
        Inside inside;
        // On the hooking thread: its send reaches the UI thread's wait.
        Intrude("ZARVOSetHook", form.window(), inside, TrayRightPress);
        HWND window = form.window();

        SendCommand(window, IDM_PAUSE);
        Pump();
        ASSERT_TRUE(inside.ran);
        EXPECT_EQ(popups.count, 1);
        EXPECT_EQ(inside.callsWhenDone, (Names{"ZARVOSetExcludedPrograms", "ZARVOSetExcludedPrograms", "ZARVOSetHook"}))
            << "the exit's calls ran while the hooks went in";
        EXPECT_FALSE(IsWindow(window)) << "the exit did not run after the resume";
        Names want = {"ZARVOSetExcludedPrograms", "ZARVOSetExcludedPrograms", "ZARVOSetHook", "ZARVOUnsetHook"};
        if (exitFlag != 0) want.insert(want.begin() + 3, "ZARVOSetData");
        EXPECT_EQ(CallNames(), want);
        WatchPopups(PopupAnswer::Cancel);
    }
}

// Commands that come inside one run after it in the order they came; a close the
// system asks for is among them, never dropped.
TEST(CommandTurns, CommandsThatComeDuringAnApplyRunAfterItInOrderAndALogOffIsNotDropped) {
    const StyleSettings file = UnusualRecord(1);
    LiveForm form(&file);
    HWND window = form.window();
    Inside inside;
    Intrude("ZARVOSetData", window, inside, [](HWND w) {
        SendCommand(w, IDM_PAUSE);
        SendCommand(w, IDC_APPLY_BUTTON);
        SendMessageW(w, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    });

    SendCommand(window, IDC_APPLY_BUTTON);
    Pump();
    ASSERT_TRUE(inside.ran);
    EXPECT_EQ(inside.callsWhenDone, (Names{"ZARVOSetExcludedPrograms", "ZARVOSetHook", "ZARVOSetData"}));
    // The Apply, the pause (clear, unhook), the Apply while paused (the file only),
    // then the log-off's exit with nothing to undo.
    EXPECT_EQ(CallNames(), (Names{"ZARVOSetExcludedPrograms", "ZARVOSetHook", "ZARVOSetData", "ZARVOSetData",
                                  "ZARVOUnsetHook"}));
    EXPECT_FALSE(IsWindow(window)) << "the log-off was dropped";
}

}  // namespace
