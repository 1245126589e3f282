// The restart as administrator, offered to an administrator's filtered token only, and
// what an elevated copy does: the tip says so, and the shell's and a second start's
// messages are let in from the user's unelevated programs.
#include <gtest/gtest.h>

#include <string>

#include "app/command_line.h"
#include "ground/own_program_file.h"
#include "ground/shell_calls.h"
#include "lifecycle_fixture.h"
#include "tray/tray_notify.h"
#include "window/settings_window.h"

namespace {

bool MenuHas(UINT item) { return GetMenuState(settings_window::PopupMenu(), item, MF_BYCOMMAND) != 0xFFFFFFFFu; }

TEST(Elevation, OnlyAFilteredAdministratorTokenIsOfferedTheRestart) {
    const struct {
        const char* what;
        DWORD token;
        bool offered;
        bool elevated;
    } cases[] = {
        {"XP: no token type", 0, false, false},
        {"an ordinary token", kOrdinaryToken, false, false},
        {"elevated", kElevatedToken, false, true},
        {"an administrator's filtered token", kFilteredAdministratorToken, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NextStartWithToken(c.token);
        LiveForm form(nullptr);
        EXPECT_EQ(MenuHas(IDM_RESTART_AS_ADMIN), c.offered);
        EXPECT_TRUE(MenuHas(IDM_START_WITH_WINDOWS));
        ASSERT_FALSE(Recorded().notify.empty());
        // The test prefix's code page (1252) has no Japanese: the wide tip shows the mark.
        const std::wstring tip = Recorded().notify[0].record.szTip;
        EXPECT_EQ(tip, c.elevated ? L"TOLVANI (管理者)" : L"TOLVANI");
        const std::vector<UINT> lets = Recorded().allowedLowerMessages;
        if (c.elevated) {
            EXPECT_EQ(lets, (std::vector<UINT>{settings_window::TaskbarCreatedMessage(), WM_COPYDATA}));
        } else {
            EXPECT_TRUE(lets.empty());
        }
    }
}

// The elevated copy is started with the hand-over argument; this one ends without the
// clearing exit, whatever the file says, and unhooks.
TEST(Elevation, ARestartStartsTheProgramElevatedAndEndsWithoutClearing) {
    StyleSettings file = UnusualRecord(1);  // the clearing exit on
    NextStartWithToken(kFilteredAdministratorToken);
    LiveForm form(&file);
    SendCommand(form.window(), IDM_RESTART_AS_ADMIN);
    ASSERT_EQ(Recorded().execute.size(), 1u);
    const ExecuteCall& call = Recorded().execute[0];
    EXPECT_EQ(call.operation, L"runas");
    EXPECT_EQ(call.file, OwnProgramFile());
    EXPECT_EQ(call.parameters, TakeOverArguments(GetCurrentProcessId()));
    EXPECT_FALSE(IsWindow(form.window())) << "the old copy still runs";
    std::vector<std::string> names;
    for (const ZarvoCall& c : EngineLog()) names.push_back(c.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules", "ZARVOSetHook",
                                               "ZARVOUnsetHook"}))
        << "no clearing record on the hand-over";
}

TEST(Elevation, ADeclinedPromptChangesNothingAnotherFailureSaysWhy) {
    const struct {
        const char* what;
        INT_PTR result;
        bool message;
    } cases[] = {
        {"declined", SE_ERR_ACCESSDENIED, false},
        {"the file is gone", ERROR_FILE_NOT_FOUND, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NextStartWithToken(kFilteredAdministratorToken);
        LiveForm form(nullptr);
        Recorded().executeResults = {c.result};
        SendCommand(form.window(), IDM_RESTART_AS_ADMIN);
        EXPECT_TRUE(IsWindow(form.window()));
        EXPECT_EQ(EngineLog().size(), kStartCalls);
        ASSERT_EQ(Recorded().messageBox.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(Recorded().messageBox[0].text,
                      L"管理者として再起動できませんでした。\nファイルが見つかりません。");
        }
    }
}

}  // namespace
