// Every way out runs the same exit sequence: the stored boExitFlag decides whether
// the engine gets a cleared record, then the hooks go last, and the file stays as it was.
#include <gtest/gtest.h>

#include "tolvani_run.h"
#include "wait_until.h"

namespace {

enum class Way { ExitItem, CloseButton, LogOff };

struct WayCase {
    const char* what;
    Way way;
};

const WayCase kWays[] = {
    {"終了(&X)", Way::ExitItem},
    {"close button", Way::CloseButton},
    {"log-off", Way::LogOff},
};

// boTVFlag 2 and the other values the window cannot show go out as stored.
Fields Stored(int32_t exitFlag) {
    return {2, 1, 1, 1, 1, 1, 1, 0x1300, 0x19FF, -2, 0x800, 0xCA, 1, 4, 1, 0x100, 1, 1, exitFlag};
}

Fields Cleared(Fields fields) {
    for (int i = 7; i <= 16; ++i) fields[i] = 0;
    return fields;
}

// Returns once the way's messages are handled; for a log-off the exit sequence must be
// done by then, since the system may end the process as soon as WM_ENDSESSION returns.
void Leave(TolvaniRun& run, Way way) {
    DWORD_PTR result = 0;
    switch (way) {
        case Way::ExitItem: run.command(IDM_EXIT); break;
        case Way::CloseButton:
            SendMessageTimeoutW(run.window(), WM_SYSCOMMAND, SC_CLOSE, 0, SMTO_NORMAL, 10000, &result);
            break;
        case Way::LogOff:
            SendMessageTimeoutW(run.window(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, 10000, &result);
            EXPECT_NE(result, 0u) << "log-off refused";
            SendMessageTimeoutW(run.window(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL, 10000, &result);
            break;
    }
}

TEST(Exit, EveryWayOutClearsOnlyForAStoredFlagThatIsOnAndUnhooksLast) {
    for (const WayCase& way : kWays) {
        for (int32_t flag : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << way.what << ", boExitFlag " << flag << " stored");
            TolvaniRun run(L"exit");
            run.writeSettings(Stored(flag));
            ASSERT_TRUE(run.start());
            // Not applied, so it must not matter: the exit reads the file.
            run.setCheck(IDC_CLEAR_AT_EXIT, !run.checked(IDC_CLEAR_AT_EXIT));
            const std::string before = FileBytes(run.settingsPath());
            ASSERT_EQ(run.trayIconsAdded(), 1);

            Leave(run, way.way);
            std::vector<ZarvoCall> log = run.log();
            ASSERT_FALSE(log.empty());
            EXPECT_EQ(log.back().name, "ZARVOUnsetHook")
                << "not unhooked when the last message returned" << Describe(log);
            EXPECT_NE(run.waitExit(), -1) << "still running";

            log = run.log();
            std::vector<std::string> names = {"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules", "ZARVOSetHook",
                                              "ZARVOUnsetHook"};
            // On when not zero, as the engine reads a flag.
            if (flag != 0) names.insert(names.begin() + 3, "ZARVOSetData");
            ASSERT_EQ(Names(log), names) << Describe(log);
            if (flag != 0) {
                EXPECT_EQ(log[3].values, Cleared(Stored(flag)));
            }
            EXPECT_EQ(run.trayIconsAdded(), 0) << "the tray icon stayed";
            EXPECT_EQ(FileBytes(run.settingsPath()), before) << "the settings file changed";
        }
    }
}

}  // namespace
