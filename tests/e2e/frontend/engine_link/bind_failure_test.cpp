// A start whose engine cannot be bound: the report names what is missing, nothing is
// hooked, no icon is added, and the program ends once the report is closed.
#include <gtest/gtest.h>

#include "dialog_probe.h"
#include "tolvani_run.h"

namespace {

struct BindCase {
    const wchar_t* folder;
    Engine engine;
    const wchar_t* named;  // what the report must name
};

TEST(BindFailure, TheReportNamesWhatIsMissingAndTheProgramEnds) {
    const BindCase cases[] = {
        {L"no-engine", Engine::Missing, L"ZARVO.dll"},
        {L"no-sethook", Engine::WithoutSetHook, L"ZARVOSetHook"},
        {L"no-setdata", Engine::WithoutSetData, L"ZARVOSetData"},
        {L"no-unsethook", Engine::WithoutUnsetHook, L"ZARVOUnsetHook"},
        {L"no-setexcluded", Engine::WithoutSetExcludedPrograms, L"ZARVOSetExcludedPrograms"},
    };
    for (const BindCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "missing " << std::string(c.named, c.named + wcslen(c.named)));
        TolvaniRun run(c.folder, c.engine);
        ASSERT_TRUE(run.launch());
        HWND report = WaitForDialog(run.threadId(), 10000);
        ASSERT_NE(report, nullptr) << "no report";
        const std::wstring text = MessageBoxText(report);
        EXPECT_NE(text.find(c.named), std::wstring::npos) << "report: " << testing::PrintToString(text);
        EXPECT_TRUE(run.process().running()) << "ended before the report was closed";
        EXPECT_TRUE(run.log().empty()) << Describe(run.log());
        EXPECT_EQ(run.trayIconsAdded(), 0);

        ASSERT_TRUE(CloseDialog(report));
        EXPECT_NE(run.waitExit(), -1) << "still running after the report was closed";
        EXPECT_EQ(run.trayIconsAdded(), 0);
    }
}

}  // namespace
