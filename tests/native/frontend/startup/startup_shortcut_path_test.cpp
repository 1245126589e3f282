#include "startup/startup_shortcut_path.h"

#include <gtest/gtest.h>

namespace {

TEST(StartupShortcutPath, TheFixedNameInTheFolder) {
    struct Case {
        const wchar_t* folder;
        const wchar_t* expected;
    } cases[] = {
        {L"C:\\users\\me\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Startup",
         L"C:\\users\\me\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Startup\\TOLVANI.lnk"},
        {L"C:\\Documents and Settings\\me\\スタート メニュー\\プログラム\\スタートアップ",
         L"C:\\Documents and Settings\\me\\スタート メニュー\\プログラム\\スタートアップ\\TOLVANI.lnk"},
        {L"D:\\", L"D:\\TOLVANI.lnk"},
    };
    for (const Case& c : cases) EXPECT_EQ(StartupShortcutPath(c.folder), c.expected);
}

TEST(SameFilePath, CaseOfLettersDoesNotCountAnythingElseDoes) {
    struct Case {
        const wchar_t* a;
        const wchar_t* b;
        bool same;
    } cases[] = {
        {L"C:\\Tools\\TOLVANI.exe", L"C:\\Tools\\TOLVANI.exe", true},
        {L"C:\\Tools\\TOLVANI.exe", L"c:\\tools\\tolvani.EXE", true},
        {L"C:\\ツール\\TOLVANI.exe", L"c:\\ツール\\tolvani.exe", true},
        {L"C:\\Tools\\TOLVANI.exe", L"C:\\Tools\\TOLVANI.ex", false},
        {L"C:\\Tools\\TOLVANI.exe", L"C:\\Tools\\TOLVANI2.exe", false},
        {L"C:\\Tools\\TOLVANI.exe", L"D:\\Tools\\TOLVANI.exe", false},
        {L"C:\\ツール\\TOLVANI.exe", L"C:\\ツーノ\\TOLVANI.exe", false},
        // Letters next to the ASCII ones in the code table are not folded onto them.
        {L"C:\\[\\TOLVANI.exe", L"C:\\{\\TOLVANI.exe", false},
        {L"C:\\@\\TOLVANI.exe", L"C:\\`\\TOLVANI.exe", false},
        {L"", L"", true},
        {L"", L"C:\\TOLVANI.exe", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SameFilePath(c.a, c.b), c.same)
            << testing::PrintToString(std::wstring(c.a)) << " / " << testing::PrintToString(std::wstring(c.b));
        EXPECT_EQ(SameFilePath(c.b, c.a), c.same) << "the other way round";
    }
}

}  // namespace
