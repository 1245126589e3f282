#include "channel_window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/host_channel.h"

namespace {

struct EngineCall {
    std::string name;
    StyleSettings record;
    std::wstring list;
};

std::vector<EngineCall> g_calls;

int32_t ZARVO_CALL RecordSetHook(const StyleSettings* settings) {
    g_calls.push_back({"ZARVOSetHook", *settings, {}});
    return 0;
}
int32_t ZARVO_CALL RecordSetData(const StyleSettings* settings) {
    g_calls.push_back({"ZARVOSetData", *settings, {}});
    return 0;
}
int32_t ZARVO_CALL RecordUnsetHook() {
    g_calls.push_back({"ZARVOUnsetHook", {}, {}});
    return 0;
}
int32_t ZARVO_CALL RecordSetExcludedPrograms(const wchar_t* list) {
    g_calls.push_back({"ZARVOSetExcludedPrograms", {}, list});
    return 0;
}
int32_t ZARVO_CALL RecordSetProgramRules(const wchar_t* rules) {
    g_calls.push_back({"ZARVOSetProgramRules", {}, rules});
    return 0;
}

StyleSettings Record(int32_t seed) {
    StyleSettings record;
    int32_t* fields = reinterpret_cast<int32_t*>(&record);
    for (int i = 0; i < kStyleSettingsFieldCount; ++i) fields[i] = seed * 100 + i;
    return record;
}

bool SameRecord(const StyleSettings& a, const StyleSettings& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool QuitPosted() {
    MSG msg;
    return PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
}

// A module this process has loaded stands for the host's engine.
const wchar_t* EnginePath() {
    static wchar_t path[MAX_PATH];
    GetModuleFileNameW(GetModuleHandleW(L"kernel32.dll"), path, MAX_PATH);
    return path;
}

// The host's window in this process, with this process as TOLVANI, and a window of
// ours to send from.
class ChannelWindow : public testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        channel_ =
            Channel{GetCurrentProcessId(),
                    {RecordSetHook, RecordSetData, RecordUnsetHook, RecordSetExcludedPrograms, RecordSetProgramRules},
                    ChannelState::kAwaitingHook,
                    false,
                    EnginePath()};
        window_ = CreateChannelWindow(GetModuleHandleW(nullptr), channel_);
        ASSERT_NE(window_, nullptr);
        sender_ = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        ASSERT_NE(sender_, nullptr);
    }
    void TearDown() override {
        DestroyWindow(sender_);
        DestroyWindow(window_);
        QuitPosted();
    }

    LRESULT Send(HostCommand command, const StyleSettings* record, HWND from = nullptr) {
        return SendBytes(static_cast<ULONG_PTR>(command), record, record ? sizeof *record : 0, from);
    }
    // The list with its terminating zero, as TOLVANI sends it.
    LRESULT SendList(const std::wstring& list, HostCommand command = HostCommand::kExcludedPrograms) {
        return SendBytes(static_cast<ULONG_PTR>(command), list.c_str(), static_cast<DWORD>(2 * (list.size() + 1)));
    }
    LRESULT SendBytes(ULONG_PTR command, const void* bytes, DWORD size, HWND from = nullptr) {
        COPYDATASTRUCT data{command, size, const_cast<void*>(bytes)};
        return SendMessageW(window_, WM_COPYDATA, reinterpret_cast<WPARAM>(from ? from : sender_),
                            reinterpret_cast<LPARAM>(&data));
    }

    Channel channel_{};
    HWND window_ = nullptr;
    HWND sender_ = nullptr;
};

// Out of sight and out of every broadcast: its parent is the message-only root, as
// for a window made with HWND_MESSAGE, not the desktop.
// The host reads a process's modules for TOLVANI, which cannot for a 64-bit one: only
// once hooked, only a process id, and the engine only at its full path.
TEST_F(ChannelWindow, AnswersWhetherAProcessHasTheEngineLoadedOnceHooked) {
    const DWORD self = GetCurrentProcessId();
    EXPECT_EQ(SendBytes(static_cast<ULONG_PTR>(HostCommand::kEngineQuery), &self, sizeof self), FALSE)
        << "answered before the hook";
    const StyleSettings record = Record(1);
    ASSERT_EQ(Send(HostCommand::kHook, &record), TRUE);
    EXPECT_EQ(SendBytes(static_cast<ULONG_PTR>(HostCommand::kEngineQuery), &self, sizeof self),
              static_cast<LRESULT>(kEngineLoaded));
    const DWORD none = 0xFFFFFFF0u;
    EXPECT_EQ(SendBytes(static_cast<ULONG_PTR>(HostCommand::kEngineQuery), &none, sizeof none),
              static_cast<LRESULT>(kEngineUnknown));
    const uint64_t wide = self;
    EXPECT_EQ(SendBytes(static_cast<ULONG_PTR>(HostCommand::kEngineQuery), &wide, sizeof wide), FALSE) << "8 bytes";
    HWND stranger = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    EXPECT_NE(stranger, nullptr);
    channel_.tolvaniProcessId = self + 4;  // the sender is no longer of TOLVANI's process
    EXPECT_EQ(SendBytes(static_cast<ULONG_PTR>(HostCommand::kEngineQuery), &self, sizeof self, stranger), FALSE);
    channel_.tolvaniProcessId = self;
    DestroyWindow(stranger);
    channel_.enginePath = L"C:\\nowhere\\ZARVO64.dll";
    EXPECT_EQ(SendBytes(static_cast<ULONG_PTR>(HostCommand::kEngineQuery), &self, sizeof self),
              static_cast<LRESULT>(kEngineNotLoaded));
}

TEST_F(ChannelWindow, IsAMessageOnlyWindowOfTheChannelClass) {
    EXPECT_EQ(FindWindowExW(HWND_MESSAGE, nullptr, kHostWindowClass, nullptr), window_);
    EXPECT_EQ(GetAncestor(window_, GA_PARENT), GetAncestor(sender_, GA_PARENT));
    EXPECT_NE(GetAncestor(window_, GA_PARENT), GetDesktopWindow());
}

TEST_F(ChannelWindow, TolvanisRecordsReachTheEngineInTheirOrderAndUnhookEndsTheLoop) {
    const StyleSettings first = Record(1), second = Record(2), third = Record(3);
    EXPECT_EQ(Send(HostCommand::kHook, &first), TRUE);
    EXPECT_TRUE(channel_.hooked);
    EXPECT_EQ(Send(HostCommand::kData, &second), TRUE);
    EXPECT_EQ(Send(HostCommand::kHook, &third), TRUE);
    EXPECT_FALSE(QuitPosted());
    EXPECT_EQ(Send(HostCommand::kUnhook, nullptr), TRUE);
    EXPECT_TRUE(QuitPosted());
    EXPECT_EQ(Send(HostCommand::kData, &first), FALSE);

    ASSERT_EQ(g_calls.size(), 3u);
    EXPECT_EQ(g_calls[0].name, "ZARVOSetHook");
    EXPECT_TRUE(SameRecord(g_calls[0].record, first));
    EXPECT_EQ(g_calls[1].name, "ZARVOSetData");
    EXPECT_TRUE(SameRecord(g_calls[1].record, second));
    EXPECT_EQ(g_calls[2].name, "ZARVOSetData");
    EXPECT_TRUE(SameRecord(g_calls[2].record, third));
    // The unhooking is the host's last step, after its loop, not the window's.
    EXPECT_EQ(channel_.state, ChannelState::kEnded);
}

TEST_F(ChannelWindow, RefusesEverySenderButTolvanisProcessAndEveryOtherSize) {
    const StyleSettings record = Record(4);
    char bytes[sizeof record + 1] = {};
    std::memcpy(bytes, &record, sizeof record);
    HWND gone = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    DestroyWindow(gone);
    HWND otherProcess = GetDesktopWindow();
    DWORD desktopProcess = 0;
    GetWindowThreadProcessId(otherProcess, &desktopProcess);
    ASSERT_NE(desktopProcess, GetCurrentProcessId());

    const ULONG_PTR hook = static_cast<ULONG_PTR>(HostCommand::kHook);
    const ULONG_PTR unhook = static_cast<ULONG_PTR>(HostCommand::kUnhook);
    struct Case {
        const char* what;
        HWND from;
        ULONG_PTR command;
        DWORD size;
    };
    const Case cases[] = {
        {"a record from a window of another process", otherProcess, hook, sizeof record},
        {"a record from a window that is gone", gone, hook, sizeof record},
        {"unhook from a window of another process", otherProcess, unhook, 0},
        {"unhook from a window that is gone", gone, unhook, 0},
        {"a record one byte short", sender_, hook, sizeof record - 1},
        {"a record one byte long", sender_, hook, sizeof record + 1},
        {"a record of no bytes", sender_, hook, 0},
        {"an unknown command", sender_, 7, sizeof record},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SendBytes(c.command, c.size ? bytes : nullptr, c.size, c.from), FALSE);
    }
    EXPECT_EQ(SendMessageW(window_, WM_COPYDATA, reinterpret_cast<WPARAM>(sender_), 0), FALSE);
    EXPECT_EQ(Send(HostCommand::kData, &record), FALSE);  // before the hook
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(channel_.hooked);
    EXPECT_FALSE(QuitPosted());
    // Still waiting for its first record.
    EXPECT_EQ(Send(HostCommand::kHook, &record), TRUE);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].name, "ZARVOSetHook");
}

// The list and the rules reach the engine before the hook as after it, as sent (a
// longest list included), and change nothing of the channel's order.
TEST_F(ChannelWindow, TolvanisListsReachTheEngineBeforeAndAfterTheHook) {
    const StyleSettings record = Record(5);
    const std::wstring longest(kExcludedProgramsCapacity, L'\x30C4');
    EXPECT_EQ(SendList(L"notepad.exe|C:\\Games\\*"), TRUE);
    EXPECT_EQ(SendList(L"a.exe>TV", HostCommand::kProgramRules), TRUE);
    EXPECT_EQ(channel_.state, ChannelState::kAwaitingHook);
    EXPECT_EQ(Send(HostCommand::kHook, &record), TRUE);
    EXPECT_EQ(SendList(longest), TRUE);
    EXPECT_EQ(SendList(L""), TRUE);
    EXPECT_EQ(SendList(L"", HostCommand::kProgramRules), TRUE);
    EXPECT_EQ(Send(HostCommand::kData, &record), TRUE);
    EXPECT_EQ(Send(HostCommand::kUnhook, nullptr), TRUE);
    EXPECT_EQ(SendList(L"a.exe"), FALSE) << "after the end";
    EXPECT_EQ(SendList(L"a.exe>TV", HostCommand::kProgramRules), FALSE) << "after the end";

    const std::vector<std::pair<std::string, std::wstring>> expected = {
        {"ZARVOSetExcludedPrograms", L"notepad.exe|C:\\Games\\*"},
        {"ZARVOSetProgramRules", L"a.exe>TV"},
        {"ZARVOSetHook", L""},
        {"ZARVOSetExcludedPrograms", longest},
        {"ZARVOSetExcludedPrograms", L""},
        {"ZARVOSetProgramRules", L""},
        {"ZARVOSetData", L""},
    };
    ASSERT_EQ(g_calls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(g_calls[i].name, expected[i].first) << i;
        EXPECT_EQ(g_calls[i].list, expected[i].second) << i;
    }
}

TEST_F(ChannelWindow, RefusesListsOrRulesTooLongOddUnendedOrFromAStranger) {
    std::vector<wchar_t> tooLong(kHostExcludedProgramsMaxCharacters + 1, L'a');
    tooLong.back() = L'\0';
    const wchar_t unended[] = {L'a', L'.', L'e', L'x', L'e'};
    const wchar_t list[] = L"a.exe";
    HWND otherProcess = GetDesktopWindow();
    struct Case {
        const char* what;
        HWND from;
        const void* bytes;
        DWORD size;
    };
    const Case cases[] = {
        {"one character more than the longest", sender_, tooLong.data(), static_cast<DWORD>(2 * tooLong.size())},
        {"an odd size", sender_, list, sizeof list - 1},
        {"no zero within the size", sender_, unended, sizeof unended},
        {"no zero within the size, one after it", sender_, list, sizeof list - 2},
        {"no bytes", sender_, nullptr, 0},
        {"from a window of another process", otherProcess, list, sizeof list},
    };
    for (const HostCommand command : {HostCommand::kExcludedPrograms, HostCommand::kProgramRules}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(SendBytes(static_cast<ULONG_PTR>(command), c.bytes, c.size, c.from), FALSE);
        }
    }
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(SendList(L"a.exe"), TRUE);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].list, L"a.exe");
}

}  // namespace
