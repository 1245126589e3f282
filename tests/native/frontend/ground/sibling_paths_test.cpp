#include "ground/sibling_paths.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
    const wchar_t* module;
    const wchar_t* expected;
};

TEST(SiblingPath, FolderBaseNameAndExtension) {
    const PathCase cases[] = {
        {L"C:\\Tools\\TOLVANI.EXE", L"C:\\Tools\\TOLVANI.INI"},
        {L"C:\\Tools\\tolvani.exe", L"C:\\Tools\\tolvani.INI"},
        {L"C:\\Tools\\Copy of TOLVANI.exe", L"C:\\Tools\\Copy of TOLVANI.INI"},
        {L"C:\\my.tools\\TOLVANI", L"C:\\my.tools\\TOLVANI.INI"},
        {L"C:\\Tools\\TOLVANI.old.exe", L"C:\\Tools\\TOLVANI.old.INI"},
        {L"C:\\TOLVANI.EXE", L"C:\\\\TOLVANI.INI"},
        {L"\\\\server\\share\\TOLVANI.EXE", L"\\\\server\\share\\TOLVANI.INI"},
        {L"C:\\ツール\\表示.exe", L"C:\\ツール\\表示.INI"},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(SiblingPath(c.module, L".INI"), c.expected);
    }
}

TEST(FolderOf, TheFolderAsTheSystemNamesIt) {
    const PathCase cases[] = {
        {L"C:\\Tools\\TOLVANI.EXE", L"C:\\Tools"},
        {L"C:\\Program Files\\ツール\\TOLVANI.exe", L"C:\\Program Files\\ツール"},
        {L"C:\\TOLVANI.EXE", L"C:\\"},
        {L"\\\\server\\share\\TOLVANI.EXE", L"\\\\server\\share"},
        {L"TOLVANI.EXE", L""},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(FolderOf(c.module), c.expected);
    }
}

TEST(SiblingPath, OtherExtensionForTheHelpDocument) {
    EXPECT_EQ(SiblingPath(L"D:\\a\\TOLVANI.EXE", L".TXT"), L"D:\\a\\TOLVANI.TXT");
}

}  // namespace
