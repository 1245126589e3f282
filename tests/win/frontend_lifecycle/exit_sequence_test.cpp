// Every way the window is unloaded runs the exit sequence once: the file's record
// decides whether the added styles are cleared, the icon goes, the hooks go last,
// and the file is left as it was.
#include <gtest/gtest.h>

#include "frmMain.h"
#include "lifecycle_fixture.h"

namespace {

enum class Route { ExitMenuItem, CloseButton, WindowMenuClose, SessionEnds };

void Unload(HWND window, Route route) {
    switch (route) {
        case Route::ExitMenuItem: SendMessageW(window, WM_COMMAND, mnuPExit, 0); break;
        case Route::CloseButton: SendMessageW(window, WM_CLOSE, 0, 0); break;
        case Route::WindowMenuClose: SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); break;
        case Route::SessionEnds:
            EXPECT_TRUE(SendMessageW(window, WM_QUERYENDSESSION, 0, 0));
            SendMessageW(window, WM_ENDSESSION, TRUE, 0);
            break;
    }
}

StyleSettings Cleared(StyleSettings settings) {
    settings.dwTVExStyle = settings.dwLVExStyle = settings.iLVAutoWidth = settings.dwTBExStyle = 0;
    settings.dwTCExStyle = settings.dwTCExStyle2 = settings.dwHDExStyle = settings.dwPBExStyle = 0;
    settings.dwTRExStyle = settings.boSingleClk = 0;
    return settings;
}

TEST(ExitSequence, ClearsOnlyForExitFlagOneThenDeletesTheIconAndUnhooksLast) {
    struct Case {
        int32_t exitFlag;
        int32_t exitFlagInControls;  // changed, never applied
        Route route;
    } cases[] = {
        {0, 1, Route::ExitMenuItem},    {1, 0, Route::ExitMenuItem}, {2, 1, Route::ExitMenuItem},
        {-1, 1, Route::CloseButton},    {1, 1, Route::CloseButton},  {1, 0, Route::WindowMenuClose},
        {0, 0, Route::SessionEnds},     {1, 1, Route::SessionEnds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "exit flag " << c.exitFlag << " route " << static_cast<int>(c.route));
        const StyleSettings file = UnusualRecord(c.exitFlag);
        LiveForm form(&file);
        StyleSettings edited = file;
        edited.boExitFlag = c.exitFlagInControls;
        frmMain::SettingsToControls(edited);
        const std::string before = ReadBytes(IniPath());

        Unload(form.window(), c.route);
        EXPECT_FALSE(IsWindow(form.window())) << "destroyed before the call returns";
        Pump();

        const std::vector<ZarvoCall> log = EngineLog();
        std::vector<std::string> names;
        for (const ZarvoCall& call : log) names.push_back(call.name);
        if (c.exitFlag == 1) {
            ASSERT_EQ(names, (std::vector<std::string>{"ZARVOSetHook", "ZARVOSetData", "ZARVOUnsetHook"}));
            EXPECT_TRUE(SameRecord(log[1].Settings(), Cleared(file)));
        } else {
            ASSERT_EQ(names, (std::vector<std::string>{"ZARVOSetHook", "ZARVOUnsetHook"}));
        }
        ASSERT_EQ(Recorded().notify.size(), 2u);
        const NotifyCall& deleted = Recorded().notify[1];
        EXPECT_EQ(deleted.message, static_cast<DWORD>(NIM_DELETE));
        EXPECT_EQ(memcmp(&deleted.record, &Recorded().notify[0].record, 88), 0) << "the record as it was added";
        EXPECT_EQ(deleted.engineCallsBefore, log.size() - 1) << "the icon goes before the hooks";
        EXPECT_EQ(ReadBytes(IniPath()), before);
    }
}

TEST(ExitSequence, AskingWhetherTheSessionMayEndOrACancelledEndLeavesTheProgramRunning) {
    LiveForm form(nullptr);
    EXPECT_TRUE(SendMessageW(form.window(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF));
    SendMessageW(form.window(), WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
    Pump();
    EXPECT_TRUE(IsWindow(form.window()));
    EXPECT_EQ(EngineLog().size(), 1u);
    EXPECT_EQ(Recorded().notify.size(), 1u);
}

}  // namespace
