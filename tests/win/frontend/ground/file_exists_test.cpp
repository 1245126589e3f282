#include <windows.h>

#include <gtest/gtest.h>

#include "ground/ansi_text.h"
#include "ground/file_exists.h"
#include "scratch_folder.h"

namespace {

TEST(FileExists, BlankPathsAreNeverSearched) {
    for (const wchar_t* path : {L"", L" ", L"      "}) EXPECT_FALSE(FileExists(path)) << '"' << ToAnsi(path) << '"';
}

// The path names one entry, never a pattern: '?' and '*' match nothing, and a folder
// the ANSI code page cannot name is reached as well as any other.
TEST(FileExists, OrdinaryFilesOnly) {
    for (const wchar_t* name : {L"tolvani-test", kForeignName}) {
        ScratchFolder folder(name);
        SCOPED_TRACE(ToAnsi(folder.path()));
        WriteTextFile(folder / L"TOLVANI.INI", "[x]\r\n");
        WriteTextFile(folder / L"readonly.txt", "r");
        WriteTextFile(folder / L"hidden.txt", "h");
        WriteTextFile(folder / L"system.txt", "s");
        WriteTextFile(folder / L"Файл.txt", "f");
        ASSERT_TRUE(CreateDirectoryW((folder / L"sub").c_str(), nullptr));
        ASSERT_TRUE(CreateDirectoryW((folder / L"hfolder.txt").c_str(), nullptr));
        ASSERT_TRUE(SetFileAttributesW((folder / L"readonly.txt").c_str(), FILE_ATTRIBUTE_READONLY));
        ASSERT_TRUE(SetFileAttributesW((folder / L"hidden.txt").c_str(), FILE_ATTRIBUTE_HIDDEN));
        ASSERT_TRUE(SetFileAttributesW((folder / L"system.txt").c_str(), FILE_ATTRIBUTE_SYSTEM));
        struct Case {
            std::wstring path;
            bool exists;
        };
        const Case cases[] = {
            {folder / L"TOLVANI.INI", true},
            {folder / L"tolvani.ini", true},
            {folder / L"Tolvani.Ini", true},
            {folder / L"readonly.txt", true},
            {folder / L"Файл.txt", true},
            {folder / L"hidden.txt", false},
            {folder / L"system.txt", false},
            {folder / L"sub", false},
            {folder / L"hfolder.txt", false},
            {folder / L"missing.ini", false},
            {folder.path(), false},
            {folder.path() + L"\\", false},
            {folder / L"*.INI", false},
            {folder / L"*", false},
            {folder / L"TOLVANI.IN?", false},
            {folder / L"re*", false},
            {folder / L"????.txt", false},               // Файл.txt
            {L"  " + (folder / L"TOLVANI.INI"), false},  // taken untrimmed
        };
        for (const Case& c : cases) EXPECT_EQ(FileExists(c.path), c.exists) << ToAnsi(c.path);
    }
}

}  // namespace
