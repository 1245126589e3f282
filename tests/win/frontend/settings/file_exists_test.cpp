/*
 * Checks which paths FileExists accepts: blank ones are refused, and real ones are tried against a
 * scratch folder of plain, read-only, hidden and system files and two subfolders. A wildcard
 * counts as found when at least one match is neither hidden, system nor a folder.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "scratch_folder.h"
#include "settings/settings_file.h"

namespace {

TEST(FileExists, BlankPathsAreNeverSearched) {
    for (const char* path : {"", " ", "      "}) EXPECT_FALSE(FileExists(path)) << '"' << path << '"';
}

TEST(FileExists, OrdinaryFilesOnly) {
    ScratchFolder folder;
    WriteTextFile(folder / "TOLVANI.INI", "[x]\r\n");
    WriteTextFile(folder / "readonly.txt", "r");
    WriteTextFile(folder / "hidden.txt", "h");
    WriteTextFile(folder / "system.txt", "s");
    ASSERT_TRUE(CreateDirectoryA((folder / "sub").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((folder / "hfolder.txt").c_str(), nullptr));
    // Attributes are set after the files are written, because a read-only file could not be opened
    // for writing.
    ASSERT_TRUE(SetFileAttributesA((folder / "readonly.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(SetFileAttributesA((folder / "hidden.txt").c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(SetFileAttributesA((folder / "system.txt").c_str(), FILE_ATTRIBUTE_SYSTEM));
    struct Case {
        std::string path;
        bool exists;
    };
    const Case cases[] = {
        {folder / "TOLVANI.INI", true},
        {folder / "tolvani.ini", true},
        {folder / "Tolvani.Ini", true},
        {folder / "readonly.txt", true},
        {folder / "hidden.txt", false},
        {folder / "system.txt", false},
        {folder / "sub", false},
        {folder / "missing.ini", false},
        {folder.path(), false},
        {folder.path() + "\\", false},
        {folder / "*.INI", true},
        {folder / "*", true},
        {folder / "h*", false},   // a hidden file and a folder
        {folder / "s*", false},   // a system file and a folder
        {folder / "??????.txt", false},  // hidden.txt and system.txt
        {folder / "re*", true},
        {"  " + (folder / "TOLVANI.INI"), false},  // searched untrimmed
    };
    for (const Case& c : cases) EXPECT_EQ(FileExists(c.path), c.exists) << c.path;
}

}  // namespace
