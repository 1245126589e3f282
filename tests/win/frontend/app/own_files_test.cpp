// TOLVANI's own files beside a program whose folder's name the ANSI code page cannot
// hold: this test program is built into such a folder (CMakeLists.txt).
#include <gtest/gtest.h>

#include "ground/file_exists.h"
#include "lifecycle_fixture.h"
#include "scratch_folder.h"
#include "settings/logon_name.h"
#include "settings/settings_file.h"
#include "window/window_showing.h"

namespace {

TEST(OwnFiles, SettingsAndHelpBesideAProgramInAFolderTheCodePageCannotName) {
    ASSERT_TRUE(BeyondAnsiCodePage(TestFolderPath())) << "code page " << GetACP() << " holds the folder's name";
    const StyleSettings stored = UnusualRecord(1);
    LiveForm form(&stored);

    // The file is where the program looks, in the ANSI code page, and was read at load.
    EXPECT_TRUE(FileExists(IniPath()));
    const std::string bytes = ReadBytes(IniPath());
    EXPECT_EQ(bytes.rfind("[" + GetLogonName() + "]\r\nboTVFlag=", 0), 0u) << bytes.substr(0, 80);
    std::vector<ZarvoCall> log = EngineLog();
    ASSERT_EQ(log.size(), kStartCalls);
    EXPECT_TRUE(SameRecord(log.back().Settings(), stored));

    // Apply writes it again, before the engine is given the same record.
    settings_window::ShowSettingsWindow();
    Click(IDC_APPLY_BUTTON);
    log = EngineLog();
    ASSERT_EQ(log.size(), kStartCalls + 1);
    EXPECT_EQ(log.back().name, "ZARVOSetData");
    EXPECT_TRUE(SameRecord(ReadFileRecord(), log.back().Settings()));
    EXPECT_FALSE(SameRecord(ReadFileRecord(), stored)) << "Apply left the file as it was";

    // The help document beside it is found and handed to the shell by its own name.
    std::wstring help = IniPath();
    help.replace(help.size() - 4, 4, L".TXT");
    WriteTextFile(help, "help");
    SendCommand(form.window(), IDC_HELP_BUTTON);
    DeleteFileW(help.c_str());
    ASSERT_EQ(Recorded().execute.size(), 1u);
    EXPECT_EQ(Recorded().execute[0].file, help);
    EXPECT_TRUE(Recorded().messageBox.empty()) << "warned that the document is missing";
}

}  // namespace
