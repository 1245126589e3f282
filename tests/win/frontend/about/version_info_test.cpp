#include "about/version_info.h"

#include <gtest/gtest.h>

#include "about/about_text.h"
#include "ground/language_choice.h"
#include "ground/own_program_file.h"
#include "test_folder.h"

namespace {

TEST(VersionInfo, ReadsTheJapaneseStringTableAndFileVersionOfTheProgram) {
    UseLanguage(kJapanese);
    const VersionInfo info = ReadOwnVersionInfo();
    EXPECT_EQ(info.productName, L"TOLVANI コモンコントロール拡張");
    EXPECT_EQ(info.legalCopyright, L"Copyright (C) 2026 TOLVANI Project");
    EXPECT_EQ(info.fileDescription, L"コモンコントロールの表示形式を拡張変更します");
    EXPECT_EQ(info.major, 0);
    EXPECT_EQ(info.minor, 90);
    EXPECT_EQ(info.revision, 12);
    EXPECT_EQ(VersionLabel(info.major, info.minor, info.revision), L"Version 0.90.0012");
}

TEST(VersionInfo, ReadsTheEnglishStringTableInEnglish) {
    UseLanguage(kEnglish);
    const VersionInfo info = ReadOwnVersionInfo();
    EXPECT_EQ(info.productName, L"TOLVANI Common Controls Extender");
    EXPECT_EQ(info.legalCopyright, L"Copyright (C) 2026 TOLVANI Project");
    EXPECT_EQ(info.fileDescription, L"Extends the display styles of the common controls");
    EXPECT_EQ(info.minor, 90);
    const VersionInfo japanese = ReadVersionInfo(OwnProgramFile(), kJapanese);
    EXPECT_EQ(japanese.productName, L"TOLVANI コモンコントロール拡張");
}

TEST(VersionInfo, AFileWithoutAVersionResourceReadsEmpty) {
    const std::wstring files[] = {ProgramFolder() + L"no_version\\ZARVO.dll", ProgramFolder() + L"absent.exe"};
    for (const std::wstring& file : files) {
        const VersionInfo info = ReadVersionInfo(file, kJapanese);
        EXPECT_TRUE(info.productName.empty());
        EXPECT_TRUE(info.legalCopyright.empty());
        EXPECT_TRUE(info.fileDescription.empty());
        EXPECT_EQ(info.major + info.minor + info.revision, 0);
    }
}

}  // namespace
