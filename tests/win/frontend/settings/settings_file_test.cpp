// The settings file through the real profile functions, on scratch files.
#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "ground/product.h"
#include "scratch_folder.h"
#include "settings/logon_name.h"
#include "settings/settings_file.h"
#include "settings/settings_keys.h"

namespace {

// Compares every byte of the records, so a difference in any field counts, not just in the one a
// test has set.
bool SameRecord(const StyleSettings& a, const StyleSettings& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Goes through kSettingsKeys, so a key added to that table is filled here without a change to the
// tests.
StyleSettings Filled(int32_t value) {
    StyleSettings s;
    for (const SettingsKey& key : kSettingsKeys) s.*key.field = value;
    return s;
}

// Starts from stale values instead of zeros: a loader that skipped a missing key would leave
// 0x5A5A5A5A in its field, and the comparison with the expected record would fail.
StyleSettings Load(const std::wstring& path, const std::string& section) {
    StyleSettings s = Filled(0x5A5A5A5A);  // every field must be overwritten
    LoadSettingsFrom(path, section, s);
    return s;
}

// Drops each '\r', so CRLF and LF files compare equal. Blank lines stay as empty strings; a final
// line without a line break is kept, and a final line break adds no extra entry.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Both in an ordinary folder and in one the ANSI code page cannot name.
const wchar_t* const kFolderNames[] = {L"tolvani-test", kForeignName};

TEST(SettingsFile, RecordsRoundTrip) {
    StyleSettings mixed{};
    mixed.boLVFlag = 1;
    mixed.dwLVExStyle = 33;
    mixed.iLVAutoWidth = -1;
    mixed.dwTCExStyle = 0xCA;
    StyleSettings extremes{};
    extremes.boTVFlag = INT32_MIN;
    extremes.boExitFlag = INT32_MAX;
    extremes.iLVAutoWidth = -2;
    extremes.dwTVExStyle = 2;
    const StyleSettings records[] = {StyleSettings{}, mixed, extremes, Filled(-1), Filled(6653)};
    for (const wchar_t* name : kFolderNames) {
        ScratchFolder folder(name);
        SCOPED_TRACE(folder.path());
        const std::wstring path = folder / L"TOLVANI.INI";
        // The records go into the same file one after another, so each save must fully replace the
        // one before, also where the new number is longer or shorter, such as -2147483648 in place
        // of 0.
        for (const StyleSettings& record : records) {
            SaveSettingsTo(path, "someone", record);
            EXPECT_TRUE(SameRecord(Load(path, "someone"), record));
        }
    }
}

// The file is created in the ANSI code page, the section in the logon name's bytes.
TEST(SettingsFile, FirstSaveWritesOneSectionWithTheKeysInRecordOrder) {
    StyleSettings s{};
    s.boLVFlag = 1;
    s.dwLVExStyle = 33;
    s.iLVAutoWidth = -1;
    // 2147483648 does not fit a 32-bit int, so the smallest value is written as a difference that
    // stays within int.
    s.dwTCExStyle = -2147483647 - 1;
    // Shift-JIS user names whose trail bytes read as ASCII punctuation: the brackets
    // of a section line and the backslash.
    const char* const sections[] = {
        "someone",
        "\x83\x86\x81\x5B\x83\x55",  // "ユーザ": the trail byte of "ー" is '['
        "\x83\x5D",                  // "ゾ": trail byte ']'
        "\x83\x5C",                  // "ソ": trail byte '\\'
    };
    for (const wchar_t* name : kFolderNames) {
        ScratchFolder folder(name);
        int n = 0;
        // The third name makes the section line "[", 0x83, "]", "]". A reader going byte by byte
        // would end the name at the first "]", which is really the second half of a character.
        for (const std::string section : sections) {
            // A separate file for each section makes every save a first save; a shared file would
            // hold several sections and fail the exact comparison below.
            const std::wstring path = folder / (L"USER" + std::to_wstring(++n) + L".INI");
            SCOPED_TRACE(path);
            SaveSettingsTo(path, section, s);
            // clang-format off
            const std::vector<std::string> want = {
                "[" + section + "]", "boTVFlag=0", "boLVFlag=1", "boTBFlag=0", "boTCFlag=0", "boHDFlag=0",
                "boPBFlag=0", "boTRFlag=0", "dwTVExStyle=0", "dwLVExStyle=33", "iLVAutoWidth=-1", "dwTBExStyle=0",
                "dwTCExStyle=-2147483648", "dwTCExStyle2=0", "dwHDExStyle=0", "dwPBExStyle=0", "dwTRExStyle=0",
                "boSingleClk=0", "boMenuHotTrack=0", "boExitFlag=0",
            };
            // clang-format on
            EXPECT_EQ(Lines(ReadTextFile(path)), want);
            EXPECT_TRUE(SameRecord(Load(path, section), s));
        }
    }
}

TEST(SettingsFile, OtherSectionsAndForeignLinesSurviveASave) {
    ScratchFolder folder;
    const std::wstring path = folder / L"TOLVANI.INI";
    WriteTextFile(path,
                  "; hand-written notes\r\n"
                  "[other]\r\nboLVFlag=7\r\ndwLVExStyle=4\r\n"
                  "[me]\r\nnote=keep me\r\nboLVFlag=5\r\n"
                  "[tail]\r\nx=1\r\n");
    // [me] has only boLVFlag at first, so this save must both replace a value and add the
    // remaining keys.
    SaveSettingsTo(path, "me", Filled(1));
    const std::string text = ReadTextFile(path);
    EXPECT_NE(text.find("; hand-written notes"), std::string::npos);
    EXPECT_NE(text.find("note=keep me"), std::string::npos);
    // Finding the header and x=1 next to each other shows that the added keys went into [me] and
    // did not slip in under the last section.
    EXPECT_NE(text.find("[tail]\r\nx=1"), std::string::npos);
    EXPECT_EQ(GetPrivateProfileIntW(L"other", L"boLVFlag", 0, path.c_str()), 7u);
    EXPECT_EQ(GetPrivateProfileIntW(L"other", L"dwLVExStyle", 0, path.c_str()), 4u);
    // 99 is the default passed in and is not a value the test saves, so getting it back proves the
    // key is absent from [other].
    EXPECT_EQ(GetPrivateProfileIntW(L"other", L"boTVFlag", 99, path.c_str()), 99u) << "nothing added to other users";
    EXPECT_TRUE(SameRecord(Load(path, "me"), Filled(1)));
    EXPECT_EQ(text.find("boLVFlag=5"), std::string::npos) << "the value is replaced in place";
}

TEST(SettingsFile, MissingFileSectionOrKeyReadsAsZero) {
    ScratchFolder folder;
    const std::wstring missing = folder / L"NONE.INI";
    EXPECT_TRUE(SameRecord(Load(missing, "me"), StyleSettings{}));
    // Checked after the load above, since a profile call that created the file would show only
    // then.
    EXPECT_EQ(GetFileAttributesW(missing.c_str()), INVALID_FILE_ATTRIBUTES) << "reading creates nothing";

    const std::wstring path = folder / L"TOLVANI.INI";
    WriteTextFile(path, "[other]\r\nboLVFlag=1\r\n[me]\r\ndwLVExStyle=33\r\n");
    // The file exists but has no such section; the boLVFlag=1 of [other] must not leak into this
    // user's record.
    EXPECT_TRUE(SameRecord(Load(path, "second user"), StyleSettings{}));
    StyleSettings want{};
    want.dwLVExStyle = 33;
    EXPECT_TRUE(SameRecord(Load(path, "me"), want));
}

// Text that is not plain decimal is read as GetPrivateProfileIntA reads it: a decimal
// prefix, a lower-case hexadecimal prefix, 32-bit wrap-around. Plain decimal text can
// name any of these results too, so the program takes them as they are.
TEST(SettingsFile, HandEditedValues) {
    struct Case {
        const char* text;
        int32_t value;
    };
    // clang-format off
    const Case cases[] = {
        {"", 0},      {"abc", 0},   {"-1", -1},  {"-2", -2},   {" 5", 5},   {"5 ", 5},
        {"2", 2},     {"0x10", 16},  {"12abc", 12}, {"+7", 7},  {"--3", 0},  {"4096", 4096},
        {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN}, {"99999999999", 1215752191},
        {"4294967295", -1}, {"2147483648", INT32_MIN}, {"0x", 0}, {"010", 10}, {"1e3", 1}, {"0X1F", 0},
    };
    // clang-format on
    ScratchFolder folder;
    int n = 0;
    for (const Case& c : cases) {
        const std::wstring path = folder / (L"CASE" + std::to_wstring(++n) + L".INI");
        WriteTextFile(path, std::string("[me]\r\ndwLVExStyle=") + c.text + "\r\n");
        StyleSettings want{};
        want.dwLVExStyle = c.value;
        EXPECT_TRUE(SameRecord(Load(path, "me"), want)) << '"' << c.text << "\" reads " << Load(path, "me").dwLVExStyle;
    }
}

// Whatever stops a read or a write, both return. A save that fails leaves the file as
// it was; one that succeeds (a read-only file, for a Wine run as root) replaces the
// user's values and leaves every other line alone. Huge and crowded files: tolvani_e2e.
TEST(SettingsFile, FaultsNeverCostOtherUsersSectionsOrForeignLines) {
    enum class Fault { FolderAtThePath, HeldWithoutSharing, ReadOnlyAttribute };
    struct Case {
        const char* what;
        Fault fault;
        bool readable;  // while the fault holds
        bool writable;
    } cases[] = {
        {"a folder at the file's path", Fault::FolderAtThePath, false, false},
        {"held open without sharing", Fault::HeldWithoutSharing, false, false},
        {"a read-only file", Fault::ReadOnlyAttribute, true, false},
    };
    // Written as the profile functions write, so a save that succeeds changes values only.
    auto text = [](const StyleSettings& mine) {
        std::string file = "; a hand-written note\r\n[other]\r\nboLVFlag=7\r\n[me]\r\nnote=keep me\r\n";
        for (const SettingsKey& key : kSettingsKeys)
            file += std::string(key.key) + "=" + std::to_string(mine.*key.field) + "\r\n";
        return file + "[tail]\r\nx=1\r\n";
    };
    const StyleSettings stored = Filled(7);
    const StyleSettings saved = Filled(-3);
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        const std::wstring path = folder / L"TOLVANI.INI";
        const std::string before = text(stored);
        HANDLE held = INVALID_HANDLE_VALUE;
        if (c.fault == Fault::FolderAtThePath)
            ASSERT_TRUE(CreateDirectoryW(path.c_str(), nullptr));
        else
            WriteTextFile(path, before);
        if (c.fault == Fault::HeldWithoutSharing) {
            held = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(held, INVALID_HANDLE_VALUE);
        }
        if (c.fault == Fault::ReadOnlyAttribute) {
            ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
            HANDLE probe =
                CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
            c.writable = probe != INVALID_HANDLE_VALUE;
            if (probe != INVALID_HANDLE_VALUE) CloseHandle(probe);
        }

        EXPECT_TRUE(SameRecord(Load(path, "me"), c.readable ? stored : StyleSettings{}));
        SaveSettingsTo(path, "me", saved);
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);

        if (c.fault == Fault::FolderAtThePath) {
            EXPECT_NE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
            EXPECT_TRUE(SameRecord(Load(path, "me"), StyleSettings{}));
        } else if (c.writable) {
            EXPECT_EQ(Lines(ReadTextFile(path)), Lines(text(saved)));
            EXPECT_TRUE(SameRecord(Load(path, "me"), saved));
        } else {
            EXPECT_EQ(ReadTextFile(path), before) << "a failed save changed the file";
            EXPECT_TRUE(SameRecord(Load(path, "me"), stored));
        }
    }
}

TEST(SettingsFile, IniPathIsTheProgramsOwnWithTheIniExtension) {
    wchar_t module[MAX_PATH];
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    std::wstring want = module;
    // Replaces from the last dot on, so dots in folder names stay: C:\a.b\frontend_win_tests.exe
    // becomes C:\a.b\frontend_win_tests.INI.
    want.replace(want.rfind(L'.'), std::wstring::npos, L".INI");
    EXPECT_EQ(GetIniPath(), want);
    // A fixed name as a second check, independent of the calculation above, which could share a
    // mistake with GetIniPath.
    EXPECT_NE(GetIniPath().find(L"\\frontend_win_tests.INI"), std::wstring::npos);
}

TEST(SettingsFile, LogonNameNamesTheSection) {
    char name[256] = {};
    // GetUserNameA takes the buffer size here and needs room for the terminating zero as well.
    DWORD size = sizeof name;
    ASSERT_TRUE(GetUserNameA(name, &size));
    ASSERT_GT(std::strlen(name), 0u);
    EXPECT_EQ(GetLogonName(), name);
    // The section has to carry the user's own name; the program's title in its place would be the
    // same for different users.
    EXPECT_NE(GetLogonName(), TOLVANI_TITLE);
}

}  // namespace
