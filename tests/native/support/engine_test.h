// A clean fake window system, zeroed shared sections, nothing remembered of clicks or
// of settled windows, no decision about the program yet and a zeroed record of the
// test's own for every test.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "fake_platform.h"
#include "hooks/take_away_clearing.h"
#include "platform/window_messages.h"
#include "state/program_decision.h"
#include "state/program_lists.h"
#include "state/record_generation.h"
#include "state/shared_block.h"
#include "state/taken_features.h"
#include "styles/click_activation.h"
#include "styles/settled_windows.h"

// A report list view of two columns whose first item's label is under every point,
// so every behaviour of a list view has something to act on.
inline WindowHandle AddClickableListView() {
    FakeWindow model;
    model.className = "SysListView32";
    model.style = kLvsReport;
    model.columns = 2;
    model.hitResult = 0;
    model.hitFlags = kLvhtOnIconOrLabel;
    return FakeAddWindow(model);
}

typedef int32_t StyleSettings::*SettingsField;
typedef std::initializer_list<std::pair<SettingsField, int32_t>> SettingsValues;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakeReset();
        g_sharedBlock = SharedBlock();
        g_moduleHandle = nullptr;
        g_installedHooks = HookHandles();
        g_boundByExports = 0;
        g_clickMemory = ClickMemory();
        g_programLists = ProgramListsBlock();
        g_programDecision = ProgramDecision();
        g_takenFeatures = TakenFeatures();
        g_recordGeneration = 0;
        g_settledWindows = SettledWindows();
    }

    // Tests of the style merges and the dispatcher store into `settings` and hand it over;
    // tests of the hook procedures store into the shared block, which the hooks read.
    static void Store(StyleSettings& record, SettingsValues values) {
        for (const auto& value : values) record.*value.first = value.second;
    }

    // The exports run in TOLVANI, the hooks that the tests call in the programs the
    // engine reaches: one process here, so the mark the calls leave comes off again.
    template <typename Call>
    static void CalledFromTolvani(Call call) {
        call();
        g_boundByExports = 0;
    }

    // Long enough for any decision about the program to be paid for.
    static void PassDecisionInterval() { FakeSetTickCount(FakeTickCount() + kLongestDecisionDebtMs); }

    static WindowHandle AddWindow(const char* className, uint32_t style = 0, bool visible = true) {
        FakeWindow window;
        window.className = className;
        window.style = style;
        window.visible = visible;
        return FakeAddWindow(window);
    }

    StyleSettings settings = {};
};
