// OK, Apply and Cancel, the minimize button and "設定(&S)...": what reaches the file
// and the engine, and whether the window ends shown or hidden.
#include <gtest/gtest.h>

#include "lifecycle_fixture.h"
#include "settings/logon_name.h"
#include "settings/settings_file.h"
#include "settings/settings_keys.h"
#include "unwritable_settings_file.h"
#include "window/settings_window.h"
#include "window/window_mapping.h"
#include "window/window_showing.h"

namespace {

// What the user sets in the controls before pressing a button.
StyleSettings EditedRecord() {
    // The record goes through the controls and back, so what is returned is the record an Apply
    // would read from them. No button is pressed here: the file and the engine keep the old record
    // until the caller clicks one.
    StyleSettings settings{};
    settings.boTVFlag = 1;
    settings.dwTVExStyle = 0x0100 | 0x1000;  // check boxes, full-row select
    settings.boMenuHotTrack = 1;
    settings.boExitFlag = 1;
    settings_window::SettingsToControls(settings);
    settings_window::ControlsToSettings(settings);  // as the controls express it
    return settings;
}

// UnusualRecord holds values that no control can show, so the window is not compared with the
// file's own record. The controls are read once before the edit, as fileShown, and a cancel must
// bring exactly that back.
TEST(Commands, ApplyAndOkWriteTheControlsThenHandThemToTheEngineCancelPutsTheFileBackAndHides) {
    enum Route { ButtonClick, MinimizeButton };
    struct Case {
        const char* name;
        Route route;
        // Not used for the minimize row, whose route sends SC_MINIMIZE instead of a click.
        ControlId button;
        bool applies;
        bool visibleAfter;
    } cases[] = {
        {"Apply", ButtonClick, IDC_APPLY_BUTTON, true, true},
        {"OK", ButtonClick, IDC_OK_BUTTON, true, false},
        {"Cancel", ButtonClick, IDC_CANCEL_BUTTON, false, false},
        {"minimize button", MinimizeButton, IDC_CANCEL_BUTTON, false, false},
    };
    const StyleSettings file = UnusualRecord(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LiveForm form(&file);
        settings_window::ShowSettingsWindow();
        // Raw bytes, so after Cancel or the minimize button even a rewrite of the same values in
        // another layout would fail.
        const std::string before = ReadBytes(IniPath());
        StyleSettings fileShown{};
        settings_window::ControlsToSettings(fileShown);
        const StyleSettings edited = EditedRecord();
        // If the edit matched what the file shows, the last comparison below could not tell an
        // apply from a cancel.
        ASSERT_FALSE(SameRecord(fileShown, edited));

        if (c.route == ButtonClick)
            Click(c.button);
        else
            SendMessageW(form.window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
        Pump();

        const std::vector<ZarvoCall> log = EngineLog();
        if (c.applies) {
            // The start fills the log up to index kStartCalls - 1, so the button's call is at
            // kStartCalls, and the exact size shows that it made only one.
            ASSERT_EQ(log.size(), kStartCalls + 1);
            EXPECT_EQ(log[kStartCalls].name, "ZARVOSetData");
            EXPECT_TRUE(SameRecord(log[kStartCalls].Settings(), edited));
            EXPECT_TRUE(SameRecord(ReadFileRecord(), edited));
            // The file read after the press cannot prove the order. ZARVOSetData.INI in the test
            // folder holds the settings as they stood at the engine call; had the engine been
            // called first, it would still hold the old record.
            StyleSettings atEngineCall{};
            LoadSettingsFrom(TestFolderPath() + L"ZARVOSetData.INI", GetLogonName(), atEngineCall);
            EXPECT_TRUE(SameRecord(atEngineCall, edited)) << "the file is written before the engine is called";
        } else {
            EXPECT_EQ(log.size(), kStartCalls) << "only the start";
            EXPECT_EQ(ReadBytes(IniPath()), before);
        }
        EXPECT_EQ(IsWindowVisible(form.window()) != 0, c.visibleAfter);

        // Shown again it is in the normal state and shows what is in force: the
        // applied changes, or the file's values again after a cancel.
        settings_window::ShowSettingsWindow();
        Pump();
        EXPECT_TRUE(IsWindowVisible(form.window()));
        EXPECT_FALSE(IsIconic(form.window()));
        StyleSettings shown{};
        settings_window::ControlsToSettings(shown);
        EXPECT_TRUE(SameRecord(shown, c.applies ? edited : fileShown));
    }
}

// A file that does not take the record: Apply and OK say so with the file's path, the
// engine still gets the record, and OK leaves the window open as the user left it.
TEST(Commands, ApplyAndOkReportAFileThatDidNotTakeTheRecordAndOkKeepsTheWindowOpen) {
    const struct {
        const char* name;
        ControlId button;
        UnwritableSettingsFile::Kind kind;
    } cases[] = {
        {"Apply, file held", IDC_APPLY_BUTTON, UnwritableSettingsFile::HeldWithoutSharing},
        {"OK, file held", IDC_OK_BUTTON, UnwritableSettingsFile::HeldWithoutSharing},
        {"OK, a folder in its place", IDC_OK_BUTTON, UnwritableSettingsFile::FolderInItsPlace},
    };
    const StyleSettings file = UnusualRecord(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveForm form(&file);
        settings_window::ShowSettingsWindow();
        const StyleSettings edited = EditedRecord();
        // Made after the form has loaded, so the start reads the file normally, and in scope until
        // the iteration ends, past the click and all the checks.
        UnwritableSettingsFile unwritable(c.kind);
        ASSERT_TRUE(unwritable.made());
        // Drops what was recorded before the click, so the one box expected below can only come
        // from the button.
        Recorded().messageBox.clear();

        Click(c.button);
        Pump();

        ASSERT_EQ(Recorded().messageBox.size(), 1u);
        const MessageBoxCall& box = Recorded().messageBox[0];
        EXPECT_EQ(box.owner, form.window());
        EXPECT_EQ(box.text, L"設定ファイルに保存できませんでした:\n" + IniPath());
        EXPECT_EQ(box.type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
        const std::vector<ZarvoCall> log = EngineLog();
        // A failed write does not hold the engine call back: the new record takes effect in the
        // running program even though it could not be saved.
        ASSERT_EQ(log.size(), kStartCalls + 1);
        EXPECT_EQ(log[kStartCalls].name, "ZARVOSetData");
        EXPECT_TRUE(SameRecord(log[kStartCalls].Settings(), edited));
        // This holds for OK too, which hides the window when the write succeeds. The minimized
        // state is checked as well because OK hides the window by way of a minimize.
        EXPECT_TRUE(IsWindowVisible(form.window()));
        EXPECT_FALSE(IsIconic(form.window()));
        StyleSettings shown{};
        settings_window::ControlsToSettings(shown);
        EXPECT_TRUE(SameRecord(shown, edited)) << "the user's values are gone from the window";
    }
}

TEST(Commands, EveryApplyWritesAllKeysAndCallsTheEngineChangedOrNot) {
    LiveForm form(nullptr);
    settings_window::ShowSettingsWindow();
    Click(IDC_APPLY_BUTTON);
    // With the file gone between the clicks, the keys found below can only come from the second
    // Apply. The controls have not changed since the first, so an Apply that wrote only changed
    // values would leave keys out.
    DeleteFileW(IniPath().c_str());
    Click(IDC_APPLY_BUTTON);
    const std::vector<ZarvoCall> log = EngineLog();
    ASSERT_EQ(log.size(), kStartCalls + 2);
    EXPECT_EQ(log[kStartCalls].name, "ZARVOSetData");
    EXPECT_EQ(log[kStartCalls + 1].name, "ZARVOSetData");
    const std::string text = ReadBytes(IniPath());
    for (const SettingsKey& key : kSettingsKeys) {
        // The added "=" keeps a key from being found through a longer key that begins with the
        // same name.
        EXPECT_NE(text.find(std::string(key.key) + "="), std::string::npos) << key.key;
    }
}

TEST(Commands, SettingsMenuItemShowsTheWindowActiveInTheNormalState) {
    LiveForm form(nullptr);
    settings_window::ShowSettingsWindow();
    Click(IDC_OK_BUTTON);  // hidden by way of a minimize
    ASSERT_FALSE(IsWindowVisible(form.window()));
    SendCommand(form.window(), IDM_SETTINGS);
    Pump();
    EXPECT_TRUE(IsWindowVisible(form.window()));
    EXPECT_FALSE(IsIconic(form.window()));
    EXPECT_EQ(GetForegroundWindow(), form.window());
    SendCommand(form.window(), IDM_SETTINGS);  // already shown: no change
    EXPECT_TRUE(IsWindowVisible(form.window()));
}

}  // namespace
