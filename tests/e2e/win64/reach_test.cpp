// The real TOLVANI with both engines and its 64-bit host, as dist/ holds them: the
// settings reach list views of both bitnesses, Wine's own regedit among them, from
// the settings file at start and from Apply in the window, and an exit with the
// clear flag takes them away everywhere and leaves nothing of the product running.
// Under Wine the 32-bit gallery is excluded (reached_programs.h); the unanswering
// host's scenario shows ZARVO.dll reaching it in this prefix.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "control_probe.h"
#include "find_window.h"
#include "list_view_record.h"
#include "product_processes.h"
#include "reached_programs.h"
#include "sixty_four_bit_half.h"
#include "suite_paths.h"
#include "tolvani_run.h"
#include "wait_until.h"
#include "wine_platform.h"

namespace {

constexpr DWORD kReachMs = 10000;
// The host gets a bounded time to unhook and end after TOLVANI has gone.
constexpr DWORD kEndMs = 10000;

bool Checked(const ReachedProgram& program) { return program.reachedUnderWine || !e2e::runningUnderWine(); }

// Every program's list view comes to show `wanted` of the bits in `mask`.
void ExpectEverywhere(const ReachedPrograms& programs, DWORD mask, DWORD wanted, const char* when) {
    for (int i = 0; i < ReachedPrograms::kCount; ++i) {
        if (!Checked(programs[i])) continue;
        HWND list = programs[i].list;
        EXPECT_TRUE(e2e::waitUntil([&] { return (e2e::listViewExStyle(list) & mask) == wanted; }, kReachMs))
            << programs[i].name << " " << when << std::hex << ": list view ex style 0x" << e2e::listViewExStyle(list);
    }
}

class Reach : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(programs_.start(error)) << error;
        // Regedit makes its list with full-row selection; none has grid lines.
        for (int i = 0; i < ReachedPrograms::kCount; ++i) {
            if (!Checked(programs_[i])) continue;
            ASSERT_EQ(e2e::listViewExStyle(programs_[i].list) & LVS_EX_GRIDLINES, 0u) << programs_[i].name;
        }
    }

    // Grid lines and full-row selection in the settings file, `exitFlag` with them:
    // TOLVANI starts in the tray and the file reaches every program.
    void StartWithTheFile(const wchar_t* folder, int32_t exitFlag) {
        ASSERT_NO_FATAL_FAILURE(Start(folder, ListViewRecord(kGridAndFullRow, exitFlag)));
        ExpectEverywhere(programs_, kGridAndFullRow, kGridAndFullRow, "after the start");
    }

    // No settings file: the window opens.
    void StartWithoutAFile(const wchar_t* folder) {
        ASSERT_NO_FATAL_FAILURE(Start(folder, std::nullopt));
        ASSERT_TRUE(e2e::waitUntil([&] { return run_->shownNormal(); }));
    }

    TolvaniRun& run() { return *run_; }

    ReachedPrograms programs_;

private:
    // TOLVANI with both engines and its host, from a folder of its own as dist/ holds them.
    void Start(const wchar_t* folder, const std::optional<Fields>& record) {
        run_.emplace(folder, Engine::Real);
        AddSixtyFourBitHalf(*run_, SuitePaths().host);
        if (record) run_->writeSettings(*record);
        ASSERT_TRUE(run_->start());
    }

    std::optional<TolvaniRun> run_;  // ends before the programs it reached
};

TEST_F(Reach, TheSettingsFileReachesEveryBitnessAndTheExitWithTheClearFlagTakesItAway) {
    ASSERT_NO_FATAL_FAILURE(StartWithTheFile(L"win64-file", 1));
    run().command(IDM_EXIT);
    EXPECT_NE(run().waitExit(), -1) << "TOLVANI still runs";
    ExpectEverywhere(programs_, LVS_EX_GRIDLINES, 0, "after the exit");
    EXPECT_TRUE(e2e::waitUntil([&] { return ProcessesStartedFrom(run().folder()).empty(); }, kEndMs))
        << ProcessesStartedFrom(run().folder()).size() << " processes of the product's folder still run";
}

TEST_F(Reach, ApplyFromTheWindowReachesEveryBitness) {
    ASSERT_NO_FATAL_FAILURE(StartWithoutAFile(L"win64-apply"));
    struct Check {
        ControlId id;
        bool on;
    };
    const struct {
        std::vector<Check> checks;  // ticked or cleared before the click, in order
        DWORD wanted;               // of kGridAndFullRow
        const char* when;
    } applies[] = {
        {{{IDC_LIST_VIEW_ON, true}, {IDC_LV_GRID_LINES, true}, {IDC_LV_FULL_ROW_SELECT, true}},
         kGridAndFullRow,
         "after 適用(&A)"},
        {{{IDC_LV_GRID_LINES, false}}, LVS_EX_FULLROWSELECT, "after 適用(&A) without grid lines"},
    };
    for (const auto& apply : applies) {
        for (const Check& check : apply.checks) run().setCheck(check.id, check.on);
        run().click(IDC_APPLY_BUTTON);
        ExpectEverywhere(programs_, kGridAndFullRow, apply.wanted, apply.when);
    }
}

// "動作状況" asks the host about the 64-bit programs, whose modules TOLVANI cannot read:
// with the host running they show as reached, with the list view's feature.
TEST_F(Reach, TheStatusWindowShowsTheSixtyFourBitProgramsReachedThroughTheHost) {
    ASSERT_NO_FATAL_FAILURE(StartWithTheFile(L"win64-status", 0));
    run().command(IDM_STATUS);
    HWND window = e2e::waitForTopWindow(run().threadId(), "TolvaniStatusWindow", kReachMs);
    ASSERT_NE(window, nullptr);
    HWND list = GetDlgItem(window, 100);
    for (int i = 0; i < ReachedPrograms::kCount; ++i) {
        if (!programs_[i].sixtyFourBit) continue;
        DWORD processId = 0;
        GetWindowThreadProcessId(programs_[i].list, &processId);
        std::wstring state, bits;
        for (int row = 0; row < e2e::listViewItemCount(list); ++row) {
            if (e2e::listViewText(list, row, 2) != std::to_wstring(processId)) continue;
            bits = e2e::listViewText(list, row, 3);
            state = e2e::listViewText(list, row, 4);
        }
        EXPECT_EQ(bits, L"64") << programs_[i].name;
        EXPECT_EQ(state, L"適用中: リストビュー") << programs_[i].name;
    }
    run().command(IDM_EXIT);
    EXPECT_NE(run().waitExit(), -1) << "TOLVANI still runs";
}

}  // namespace
