// The real TOLVANI and engine among a desktop full of Wine's own programs, every
// feature on: no program ever stops answering because of us, at the start, after an
// Apply, a pause and a resume, and at the exit, which ends TOLVANI and leaves every
// program running. A fault here came in one start of two or three, so one run makes
// several starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_programs.h"
#include "earlier_runs.h"
#include "many_programs_check.h"
#include "tolvani_run.h"

namespace {

constexpr int kStarts = 5;
// Enough for the engine's repaints to reach every program and be answered.
constexpr DWORD kSettleMs = 3000;

std::string Listed(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += "\n  " + item;
    return text;
}

void ExpectEveryWindowAnswers(const char* when) {
    Sleep(kSettleMs);
    const std::vector<std::string> silent = WindowsNotAnswering(kAnswerMs);
    EXPECT_TRUE(silent.empty()) << "not answering " << when << ":" << Listed(silent);
}

TEST(ManyPrograms, NoProgramStopsAnsweringAndTolvaniEnds) {
    RemoveEarlierRunFolders(L"tolvani-many-programs-");
    for (int start = 1; start <= kStarts; ++start) {
        SCOPED_TRACE("start " + std::to_string(start) + " of " + std::to_string(kStarts));
        DesktopPrograms programs(kWineDesktopPrograms, kProgramsUpMs);
        ASSERT_GE(programs.windows().size(), kFewestPrograms) << "Wine's programs did not come up";

        TolvaniRun run(L"many-programs", Engine::Real);
        run.writeSettings(kEveryFeature);
        ASSERT_TRUE(run.start());
        ExpectEveryWindowAnswers("after the start");
        run.click(IDC_APPLY_BUTTON);
        ExpectEveryWindowAnswers("after 適用(&A)");
        run.command(IDM_PAUSE);
        ExpectEveryWindowAnswers("after a pause");
        run.command(IDM_PAUSE);
        ExpectEveryWindowAnswers("after the resume");
        run.command(IDM_EXIT);
        EXPECT_NE(run.waitExit(kExitMs), -1) << "TOLVANI did not end on 終了(&X)";
        ExpectEveryWindowAnswers("after the exit");
        const std::vector<std::string> gone = programs.gone();
        EXPECT_TRUE(gone.empty()) << "programs that ended:" << Listed(gone);
        if (HasFailure()) return;
    }
}

}  // namespace
