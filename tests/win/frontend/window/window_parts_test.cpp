// The window is made in parts: the start makes a few, the rest follow once the loop
// runs. Whatever happens to the controls before then, the window must end up as one
// made whole at the start would: the same values, the same enabled boxes, the same
// option reachable by Tab.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "lifecycle_fixture.h"
#include "window/settings_window.h"
#include "window/window_layout.h"
#include "window/window_mapping.h"
#include "window/window_parts.h"

namespace {

struct ControlLook {
    ControlId id;
    int value;
    bool enabled;
    bool tabStop;
};

bool operator==(const ControlLook& a, const ControlLook& b) {
    return a.id == b.id && a.value == b.value && a.enabled == b.enabled && a.tabStop == b.tabStop;
}

void PrintTo(const ControlLook& look, std::ostream* out) {
    *out << FindControlRow(look.id)->name << " value " << look.value << (look.enabled ? " enabled" : " disabled")
         << (look.tabStop ? " tab stop" : "");
}

std::vector<ControlLook> EveryValueControl() {
    std::vector<ControlLook> looks;
    for (const ControlRow& row : FormLayout()) {
        if (row.kind != LayoutKind::CheckBox && row.kind != LayoutKind::OptionButton &&
            row.kind != LayoutKind::DropDownList)
            continue;
        HWND control = settings_window::Control(row.id);
        looks.push_back({row.id, settings_window::GetControlValue(row.id), IsWindowEnabled(control) != 0,
                         (GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP) != 0});
    }
    return looks;
}

bool MadeAtStart(ControlId id) {
    return settings_window::PartsMadeAtStart().test(settings_window::PartOf(*FindControlRow(id)));
}

TEST(WindowParts, WhatHappensBeforeTheRestIsMadeLeavesTheWindowAsIfMadeWhole) {
    const StyleSettings file = UnusualRecord(1);
    const StyleSettings other{};
    ASSERT_FALSE(MadeAtStart(IDC_LV_GRID_LINES));
    ASSERT_FALSE(MadeAtStart(IDC_LV_AUTO_WIDTH));
    const struct {
        const char* name;
        std::function<void()> before;
    } cases[] = {
        {"nothing", [] {}},
        {"another record", [&] { settings_window::SettingsToControls(other); }},
        {"another record, then the file's again",
         [&] {
             settings_window::SettingsToControls(other);
             settings_window::SettingsToControls(file);
         }},
        {"a box of a later page set", [] { settings_window::SetControlValue(IDC_LV_AUTO_WIDTH, 0); }},
        {"a box of a later page read", [] { settings_window::GetControlValue(IDC_LV_GRID_LINES); }},
        {"a box read, then another record",
         [&] {
             settings_window::GetControlValue(IDC_LV_GRID_LINES);
             settings_window::SettingsToControls(other);
         }},
        {"the controls read",
         [] {
             StyleSettings read{};
             settings_window::ControlsToSettings(read);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ControlLook> whole;
        {
            // Shown again once every part is made: what a window made whole shows.
            LiveForm form(&file);
            Pump();
            ASSERT_TRUE(settings_window::EveryPartMade());
            settings_window::SettingsToControls(file);
            c.before();
            whole = EveryValueControl();
        }
        LiveForm form(&file);
        ASSERT_FALSE(settings_window::EveryPartMade()) << "the start made the whole window";
        c.before();
        Pump();
        ASSERT_TRUE(settings_window::EveryPartMade()) << "the rest was not made once the loop ran";
        EXPECT_EQ(EveryValueControl(), whole);
    }
}

}  // namespace
