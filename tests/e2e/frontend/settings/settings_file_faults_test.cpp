// A settings file that is no file, held by another program, huge, crowded or read-only:
// start, Apply and exit still return, the engine gets the record at Apply, and a write
// that succeeds changes only the user's nineteen values.
#include <gtest/gtest.h>

#include "tolvani_run.h"
#include "wait_until.h"

namespace {

enum class Fault {
    FolderAtThePath,
    HeldWithoutSharing,
    HeldForReading,
    TenMegabytes,
    ThousandsOfForeignKeys,
    ReadOnlyAttribute,
};

// Shown as the controls show it; IDC_CLEAR_AT_EXIT ticked, so the exit clears when it reads this.
const Fields kStored = {0, 1, 0, 0, 0, 0, 0, 0, 33, -1, 0, 0, 0, 0, 0, 0, 0, 1, 1};

Fields WithTreeViewTicked(Fields fields) {
    fields[0] = 1;
    return fields;
}

Fields Cleared(Fields fields) {
    for (int i = 7; i <= 16; ++i) fields[i] = 0;
    return fields;
}

std::string Ansi(const std::wstring& text) {
    std::string ansi(
        static_cast<size_t>(WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, &ansi[0], static_cast<int>(ansi.size()), nullptr, nullptr);
    ansi.pop_back();
    return ansi;
}

std::string KeyLine(const Fields& fields, size_t index) {
    const auto line = LinesOf(fields).at(index);
    return line.first + "=" + line.second + "\r\n";
}

// Other users' sections of about `bytes` in all.
std::string OtherUsers(size_t bytes, int& next) {
    std::string text;
    while (text.size() < bytes) {
        const std::string n = std::to_string(++next);
        text += "[user" + n + "]\r\nboLVFlag=1\r\ndwLVExStyle=" + n + "\r\nnote=" + std::string(200, 'a' + next % 26) +
                "\r\n";
    }
    return text;
}

// The file as the case holds it, written as the profile functions write, so that a save
// that succeeds changes values only.
std::string FaultFile(Fault fault, const Fields& mine) {
    const std::string section = "[" + Ansi(UserSection()) + "]\r\n";
    int next = 0;
    std::string keys;
    if (fault == Fault::ThousandsOfForeignKeys) {
        for (size_t i = 0; i < 5000; ++i) {
            if (i % 250 == 0 && i / 250 < mine.size()) keys += KeyLine(mine, i / 250);
            keys += "foreign" + std::to_string(i) + "=" + std::to_string(i * 7) + "\r\n";
        }
    } else {
        keys = "note=keep me\r\n";
        for (size_t i = 0; i < mine.size(); ++i) keys += KeyLine(mine, i);
    }
    const size_t others = fault == Fault::TenMegabytes ? 5u << 20 : 300;
    return "; a hand-written note\r\n" + OtherUsers(others, next) + section + keys + OtherUsers(others, next);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\r')
            lines.back() += c;
    }
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

struct FaultCase {
    const char* what;
    Fault fault;
    bool readable;  // by TOLVANI while the fault holds
    bool writable;
};

TEST(SettingsFileFaults, StartApplyAndExitReturnTheEngineGetsTheRecordAndOtherLinesSurvive) {
    const FaultCase cases[] = {
        {"a folder at the file's path", Fault::FolderAtThePath, false, false},
        {"held by another program without sharing", Fault::HeldWithoutSharing, false, false},
        {"held by another program for reading", Fault::HeldForReading, true, false},
        {"a 10 MB file", Fault::TenMegabytes, true, true},
        {"5000 foreign keys in the user's section", Fault::ThousandsOfForeignKeys, true, true},
        {"a read-only file", Fault::ReadOnlyAttribute, true, false},
    };
    for (FaultCase c : cases) {
        SCOPED_TRACE(c.what);
        TolvaniRun run(L"file-fault");
        const std::wstring path = run.settingsPath();
        const std::string before = FaultFile(c.fault, kStored);
        HANDLE held = INVALID_HANDLE_VALUE;
        if (c.fault == Fault::FolderAtThePath)
            ASSERT_TRUE(CreateDirectoryW(path.c_str(), nullptr));
        else
            WriteFileBytes(path, before);
        if (c.fault == Fault::HeldWithoutSharing || c.fault == Fault::HeldForReading) {
            const DWORD sharing = c.fault == Fault::HeldForReading ? FILE_SHARE_READ : 0;
            held = CreateFileW(path.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(held, INVALID_HANDLE_VALUE);
        }
        if (c.fault == Fault::ReadOnlyAttribute) {
            ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
            HANDLE probe =
                CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
            c.writable = probe != INVALID_HANDLE_VALUE;  // it is, for a Wine run as root
            if (probe != INVALID_HANDLE_VALUE) CloseHandle(probe);
        }
        const Fields read = c.readable ? kStored : Fields(kStyleSettingsFieldCount, 0);
        const Fields applied = WithTreeViewTicked(read);

        ASSERT_TRUE(run.start()) << "no window, or no input taken";
        run.command(IDM_SETTINGS);
        ASSERT_TRUE(e2e::waitUntil([&] { return run.shownNormal(); }));
        run.setCheck(IDC_TREE_VIEW_ON, true);
        run.click(IDC_APPLY_BUTTON);
        const std::vector<ZarvoCall> atApply = run.log();
        run.command(IDM_EXIT);
        EXPECT_NE(run.waitExit(), -1) << "still running after the exit";
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);

        const std::vector<ZarvoCall> log = run.log();
        ASSERT_EQ(atApply.size(), kStartCalls + 1) << Describe(atApply);
        EXPECT_EQ(log[2].values, read) << "ZARVOSetHook";
        EXPECT_EQ(log[3].values, applied) << "ZARVOSetData at Apply";
        const Fields& atExit = c.writable ? applied : read;
        std::vector<std::string> names = {"ZARVOSetExcludedPrograms", "ZARVOSetProgramRules", "ZARVOSetHook",
                                          "ZARVOSetData", "ZARVOUnsetHook"};
        if (atExit[18] == 1) names.insert(names.begin() + 4, "ZARVOSetData");
        ASSERT_EQ(Names(log), names) << Describe(log);
        if (atExit[18] == 1) {
            EXPECT_EQ(log[4].values, Cleared(atExit)) << "the exit's clearing call";
        }

        if (c.fault == Fault::FolderAtThePath) {
            EXPECT_NE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
        } else if (c.writable) {
            EXPECT_TRUE(Lines(FileBytes(path)) == Lines(FaultFile(c.fault, applied))) << "other lines changed";
        } else {
            EXPECT_TRUE(FileBytes(path) == before) << "a failed write changed the file";
        }
    }
}

}  // namespace
