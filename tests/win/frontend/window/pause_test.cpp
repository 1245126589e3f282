// "一時停止(&P)" and a start with Shift held: the hooks out as at a clearing exit, the
// file still written by Apply, the icon greyed, and an exit with nothing to undo.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lifecycle_fixture.h"
#include "settings/cleared_styles.h"
#include "window/settings_window.h"
#include "window/window_mapping.h"
#include "window/window_showing.h"

namespace {

std::vector<std::string> CallNames() {
    std::vector<std::string> names;
    for (const ZarvoCall& call : EngineLog()) names.push_back(call.name);
    return names;
}

// The mark as the menu shows it when it opens.
bool PauseIsChecked() {
    settings_window::MarkPopupMenuItems(settings_window::PopupMenu());
    return (GetMenuState(settings_window::PopupMenu(), IDM_PAUSE, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

const NotifyCall& LastNotify() { return Recorded().notify.back(); }

std::wstring Tip(const NotifyCall& call) { return std::wstring(call.record.szTip); }

std::wstring Caption(HWND window) {
    wchar_t text[128] = {};
    GetWindowTextW(window, text, 128);
    return text;
}

using Names = std::vector<std::string>;

TEST(Pause, ClearsAndUnhooksWhateverTheExitFlagApplyThenWritesOnlyTheFileResumeHooksWithTheFile) {
    for (const int32_t exitFlag : {0, 1}) {
        SCOPED_TRACE(exitFlag);
        const StyleSettings file = UnusualRecord(exitFlag);
        LiveForm form(&file);
        const HICON ownIcon = Recorded().notify.at(0).record.hIcon;
        ASSERT_EQ(CallNames(), (Names{"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules", "ZARVOSetHook"}));
        EXPECT_FALSE(PauseIsChecked());

        SendCommand(form.window(), IDM_PAUSE);
        Pump();
        ASSERT_EQ(CallNames(), (Names{"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules", "ZARVOSetHook",
                                      "ZARVOSetData", "ZARVOUnsetHook"}));
        EXPECT_TRUE(SameRecord(EngineLog()[3].Settings(), ClearedStyles(file)));
        EXPECT_EQ(LastNotify().message, static_cast<DWORD>(NIM_MODIFY));
        EXPECT_NE(LastNotify().record.hIcon, ownIcon) << "the icon is not greyed";
        EXPECT_NE(LastNotify().record.hIcon, nullptr);
        // The test prefix's code page (1252) has no Japanese: the wide tip has it all the same.
        ASSERT_EQ(GetACP(), 1252u);
        EXPECT_EQ(Tip(LastNotify()), L"TOLVANI (一時停止中)");
        EXPECT_EQ(Caption(form.window()), L"TOLVANI コモンコントロール拡張 (一時停止中)");
        EXPECT_TRUE(PauseIsChecked());

        // Apply while paused: the file takes the controls, the engine nothing.
        settings_window::ShowSettingsWindow();
        settings_window::SetControlValue(IDC_LIST_VIEW_ON, file.boLVFlag != 0 ? 0 : 1);
        StyleSettings edited{};
        settings_window::ControlsToSettings(edited);
        Click(IDC_APPLY_BUTTON);
        Pump();
        EXPECT_EQ(EngineLog().size(), 5u) << "Apply reached the engine while paused";
        EXPECT_TRUE(SameRecord(ReadFileRecord(), edited));

        // Resumed with what the file holds now, the list first.
        SendCommand(form.window(), IDM_PAUSE);
        Pump();
        const std::vector<ZarvoCall> log = EngineLog();
        ASSERT_EQ(log.size(), 8u);
        EXPECT_EQ(log[5].name, "ZARVOSetExcludedPrograms");
        EXPECT_EQ(log[6].name, "ZARVOSetProgramRules");
        EXPECT_EQ(log[7].name, "ZARVOSetHook");
        EXPECT_TRUE(SameRecord(log[7].Settings(), edited));
        EXPECT_EQ(LastNotify().message, static_cast<DWORD>(NIM_MODIFY));
        EXPECT_EQ(LastNotify().record.hIcon, ownIcon);
        EXPECT_EQ(Tip(LastNotify()), L"TOLVANI");
        EXPECT_EQ(Caption(form.window()), L"TOLVANI コモンコントロール拡張");
        EXPECT_FALSE(PauseIsChecked());
    }
}

// Nothing is hooked while paused, so the exit neither clears nor unhooks, even with
// the clearing flag on in the file; the icon still goes.
TEST(Pause, AnExitWhilePausedOnlyDeletesTheIcon) {
    const StyleSettings file = UnusualRecord(1);
    LiveForm form(&file);
    SendCommand(form.window(), IDM_PAUSE);
    Pump();
    const size_t calls = EngineLog().size();
    SendCommand(form.window(), IDM_EXIT);
    Pump();
    EXPECT_FALSE(IsWindow(form.window()));
    EXPECT_EQ(EngineLog().size(), calls);
    EXPECT_EQ(LastNotify().message, static_cast<DWORD>(NIM_DELETE));
}

// As with Shift held at the start: the engine is bound (it gets the list) but gets no
// hook, the icon is greyed from the first, and the pause ends as a chosen one does.
TEST(Pause, APausedStartInstallsNoHookUntilThePauseEnds) {
    const StyleSettings file = UnusualRecord(1);
    LiveForm form(&file, nullptr, true);
    EXPECT_EQ(CallNames(), (Names{"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules"}));
    ASSERT_EQ(Recorded().notify.size(), 1u);
    EXPECT_EQ(Recorded().notify[0].message, static_cast<DWORD>(NIM_ADD));
    EXPECT_NE(Recorded().notify[0].record.hIcon, form.icon()) << "the icon is not greyed";
    EXPECT_TRUE(PauseIsChecked());

    SendCommand(form.window(), IDM_PAUSE);
    Pump();
    EXPECT_EQ(CallNames(), (Names{"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules", "ZARVOSetExcludedPrograms",
                                  "ZARVOSetProgramRules", "ZARVOSetHook"}));
    EXPECT_TRUE(SameRecord(EngineLog()[4].Settings(), file));
    EXPECT_EQ(LastNotify().record.hIcon, form.icon());
    EXPECT_FALSE(PauseIsChecked());
}

}  // namespace
