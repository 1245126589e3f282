// TOLVANI's side of the host (engine_host) with a real host process: a 32-bit build
// of TOLVANI64.exe whose ZARVO64.dll is the recording double, so its log shows what
// reached the host's engine and in which order.
#include "engine_link/host_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child_process.h"
#include "numbered_record.h"
#include "process_list.h"
#include "settings/cleared_styles.h"
#include "test_folder.h"
#include "wait_until.h"
#include "zarvo_log.h"

namespace {

std::wstring HostPath(const wchar_t* folder = L"host") { return ProgramFolder() + folder + L"\\TOLVANI64.exe"; }
std::wstring LogPath() { return ProgramFolder() + L"host\\ZARVO.LOG"; }

// This thread's messages are taken meanwhile: the host announces itself by a post.
template <typename Condition>
bool PumpUntil(Condition condition, DWORD timeoutMs = e2e::kDefaultTimeoutMs) {
    return e2e::waitUntil(
        [&] {
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
            return condition();
        },
        timeoutMs);
}

// A handle of our own to the link's host, which outlives the link's.
HANDLE KeepProcess(const engine_host::HostLink& link) {
    HANDLE kept = nullptr;
    if (link.process())
        DuplicateHandle(GetCurrentProcess(), link.process(), GetCurrentProcess(), &kept, 0, FALSE,
                        DUPLICATE_SAME_ACCESS);
    return kept;
}

DWORD ExitCode(HANDLE process) {
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process, &code);
    return code;
}

// "ZARVOSetHook 3" for a call of that name with record 3; the bare name for
// ZARVOUnsetHook; "?" for a record that is none of the numbered ones.
std::vector<std::string> LoggedCalls() {
    std::vector<std::string> calls;
    for (const ZarvoCall& call : ReadZarvoLog(LogPath())) {
        std::string line = call.name;
        if (!call.values.empty()) {
            const int32_t n = call.values[0] / 100;
            const StyleSettings expected = NumberedRecord(n);
            const bool numbered = call.values.size() == kStyleSettingsFieldCount &&
                                  std::memcmp(&expected, call.values.data(), sizeof expected) == 0;
            line += numbered ? " " + std::to_string(n) : " ?";
        }
        calls.push_back(line);
    }
    return calls;
}

using Calls = std::vector<std::string>;

class HostLinkTest : public testing::Test {
protected:
    void SetUp() override { DeleteFileW(LogPath().c_str()); }
    void TearDown() override { DeleteFileW(LogPath().c_str()); }
};

TEST_F(HostLinkTest, RecordsReachTheHostsEngineInTolvanisOrderAndUnhookEndsIt) {
    engine_host::HostLink link;
    ASSERT_TRUE(link.SetHook(HostPath(), NumberedRecord(1)));
    HANDLE host = KeepProcess(link);
    ASSERT_TRUE(PumpUntil([&] { return link.announced(); }));
    EXPECT_TRUE(link.SetData(NumberedRecord(2)));
    EXPECT_TRUE(link.SetData(NumberedRecord(3)));
    link.UnsetHook();

    EXPECT_EQ(link.process(), nullptr);
    EXPECT_EQ(WaitForSingleObject(host, 0), WAIT_OBJECT_0);
    EXPECT_EQ(ExitCode(host), 0u);  // it ended by itself, not by TerminateProcess
    CloseHandle(host);
    EXPECT_EQ(LoggedCalls(), (Calls{"ZARVOSetHook 1", "ZARVOSetData 2", "ZARVOSetData 3", "ZARVOUnsetHook"}));
}

// The start is not waited for; what comes before the announcement is folded into
// the host's first record.
TEST_F(HostLinkTest, TheLatestRecordBeforeTheAnnouncementIsTheHostsFirst) {
    engine_host::HostLink link;
    ASSERT_TRUE(link.SetHook(HostPath(), NumberedRecord(1)));
    EXPECT_FALSE(link.SetData(NumberedRecord(2)));
    ASSERT_TRUE(PumpUntil([&] { return link.announced(); }));
    link.UnsetHook();
    EXPECT_EQ(LoggedCalls(), (Calls{"ZARVOSetHook 2", "ZARVOUnsetHook"}));
}

// A longer list reaches the host cut as ZARVO.dll cuts it, at a separator: the "*"
// of an entry that crosses the limit would leave out every 64-bit program.
TEST_F(HostLinkTest, ALongerListReachesTheHostUpToItsLastWholeEntry) {
    const std::wstring filler(kExcludedProgramsCapacity - 2, L'a');
    engine_host::HostLink link;
    EXPECT_FALSE(link.SetExcludedPrograms(filler + L"|*tool.exe|calc.exe")) << "kept for the host to come";
    ASSERT_TRUE(link.SetHook(HostPath(), NumberedRecord(1)));
    ASSERT_TRUE(PumpUntil([&] { return link.announced(); }));
    link.UnsetHook();
    const std::vector<ZarvoCall> calls = ReadZarvoLog(LogPath());
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].name, "ZARVOSetExcludedPrograms");
    const std::wstring& got = calls[0].text;
    EXPECT_TRUE(got == filler) << "ends in "
                               << testing::PrintToString(got.substr(got.size() < 12 ? 0 : got.size() - 12));
}

// The list and the rules given before the announcement reach the host in that order
// ahead of its first record, the rules cut as the list; later ones go at once.
TEST_F(HostLinkTest, TheRulesGivenBeforeTheAnnouncementFollowTheListAheadOfTheFirstRecord) {
    const std::wstring filler(kProgramRulesCapacity - 5, L'a');
    engine_host::HostLink link;
    EXPECT_FALSE(link.SetProgramRules(filler + L">TV|*>|x.exe>LV")) << "kept for the host to come";
    EXPECT_FALSE(link.SetExcludedPrograms(L"calc.exe"));
    ASSERT_TRUE(link.SetHook(HostPath(), NumberedRecord(1)));
    ASSERT_TRUE(PumpUntil([&] { return link.announced(); }));
    EXPECT_TRUE(link.SetProgramRules(L"b.exe>"));
    link.UnsetHook();
    const std::vector<ZarvoCall> calls = ReadZarvoLog(LogPath());
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].name, "ZARVOSetExcludedPrograms");
    EXPECT_EQ(calls[1].name, "ZARVOSetProgramRules");
    EXPECT_EQ(calls[1].text, filler + L">TV");
    EXPECT_EQ(calls[2].name, "ZARVOSetHook");
    EXPECT_EQ(calls[3].name, "ZARVOSetProgramRules");
    EXPECT_EQ(calls[3].text, L"b.exe>");
    EXPECT_EQ(calls[4].name, "ZARVOUnsetHook");
}

// One host at a time; after its end (a pause) nothing reaches a host until the next
// SetHook (the resume) starts a new one.
TEST_F(HostLinkTest, ALinkRunsOneHostAtATimeAndANewOneAfterItsEnd) {
    engine_host::HostLink link;
    ASSERT_TRUE(link.SetHook(HostPath(), NumberedRecord(1)));
    ASSERT_TRUE(PumpUntil([&] { return link.announced(); }));
    EXPECT_TRUE(link.SetHook(HostPath(), NumberedRecord(2)));
    EXPECT_EQ(e2e::childProcesses(GetCurrentProcessId(), L"TOLVANI64.exe").size(), 1u);
    link.UnsetHook();
    EXPECT_EQ(link.process(), nullptr);
    EXPECT_EQ(e2e::childProcesses(GetCurrentProcessId(), L"TOLVANI64.exe").size(), 0u);
    EXPECT_FALSE(link.SetData(NumberedRecord(3)));

    ASSERT_TRUE(link.SetHook(HostPath(), NumberedRecord(4)));
    ASSERT_TRUE(PumpUntil([&] { return link.announced(); }));
    EXPECT_EQ(e2e::childProcesses(GetCurrentProcessId(), L"TOLVANI64.exe").size(), 1u);
    link.UnsetHook();
    EXPECT_EQ(LoggedCalls(),
              (Calls{"ZARVOSetHook 1", "ZARVOSetData 2", "ZARVOUnsetHook", "ZARVOSetHook 4", "ZARVOUnsetHook"}));
}

TEST_F(HostLinkTest, AHostWithoutItsEngineEndsUnannouncedAndCostsNothing) {
    engine_host::HostLink link;
    ASSERT_TRUE(link.SetHook(HostPath(L"host_no_engine"), NumberedRecord(1)));
    HANDLE host = KeepProcess(link);
    ASSERT_TRUE(PumpUntil([&] { return WaitForSingleObject(host, 0) == WAIT_OBJECT_0; }));
    PumpUntil([] { return false; }, 200);
    EXPECT_FALSE(link.announced());
    EXPECT_EQ(ExitCode(host), 1u);
    CloseHandle(host);
    EXPECT_FALSE(link.SetData(NumberedRecord(2)));
    link.UnsetHook();
    EXPECT_EQ(link.process(), nullptr);
}

TEST_F(HostLinkTest, AMissingHostProgramStartsNothing) {
    engine_host::HostLink link;
    EXPECT_FALSE(link.SetHook(HostPath(L"nowhere"), NumberedRecord(1)));
    EXPECT_EQ(link.process(), nullptr);
    EXPECT_FALSE(link.SetData(NumberedRecord(2)));
    link.UnsetHook();
    EXPECT_TRUE(e2e::childProcesses(GetCurrentProcessId(), L"TOLVANI64.exe").empty());
}

// The host takes records from its own TOLVANI only, and ends, unhooking, when that
// process is killed.
TEST_F(HostLinkTest, AKilledTolvaniTakesItsHostAlongAndNoOtherProcessIsHeard) {
    e2e::ChildProcess tolvani;
    std::string command = "\"";
    for (wchar_t c : ProgramFolder() + L"link_probe.exe\" " + HostPath()) command += static_cast<char>(c);
    ASSERT_TRUE(tolvani.start(command));
    ASSERT_TRUE(e2e::waitUntil([] { return !ReadZarvoLog(LogPath()).empty(); }));
    const std::vector<DWORD> hosts = e2e::childProcesses(tolvani.processId(), L"TOLVANI64.exe");
    ASSERT_EQ(hosts.size(), 1u);
    HANDLE host = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, hosts[0]);
    ASSERT_NE(host, nullptr);

    HWND channel = nullptr;
    while ((channel = FindWindowExW(HWND_MESSAGE, channel, kHostWindowClass, nullptr)) != nullptr) {
        DWORD owner = 0;
        GetWindowThreadProcessId(channel, &owner);
        if (owner == hosts[0]) break;
    }
    ASSERT_NE(channel, nullptr);
    HWND stranger = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    StyleSettings record = NumberedRecord(8);
    COPYDATASTRUCT data{static_cast<ULONG_PTR>(HostCommand::kData), sizeof record, &record};
    DWORD_PTR accepted = TRUE;
    EXPECT_NE(SendMessageTimeoutW(channel, WM_COPYDATA, reinterpret_cast<WPARAM>(stranger),
                                  reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, 5000, &accepted),
              0);
    EXPECT_EQ(accepted, static_cast<DWORD_PTR>(FALSE));
    DestroyWindow(stranger);

    tolvani.terminate();
    EXPECT_EQ(WaitForSingleObject(host, e2e::kDefaultTimeoutMs), WAIT_OBJECT_0);
    EXPECT_EQ(ExitCode(host), 0u);
    CloseHandle(host);
    EXPECT_EQ(LoggedCalls(), (Calls{"ZARVOSetHook " + std::to_string(kProbeRecord), "ZARVOUnsetHook"}));
}

// The clearing record is answered only once the host's engine has returned from it,
// so TOLVANI's unhook cannot overtake the engine's sweep; any other record is
// answered before the engine runs. The double takes 600 ms over each record.
TEST_F(HostLinkTest, TheClearingRecordIsAnsweredOnceTheHostsEngineHasItAndWithinItsBound) {
    constexpr DWORD kEngineMs = 600;
    SetEnvironmentVariableW(L"ZARVO_DOUBLE_SET_DATA_MS", std::to_wstring(kEngineMs).c_str());
    engine_host::HostLink link;
    const bool started = link.SetHook(HostPath(), NumberedRecord(1));
    SetEnvironmentVariableW(L"ZARVO_DOUBLE_SET_DATA_MS", nullptr);
    ASSERT_TRUE(started);
    ASSERT_TRUE(PumpUntil([&] { return link.announced(); }));

    DWORD start = GetTickCount();
    EXPECT_TRUE(link.SetData(NumberedRecord(2)));
    EXPECT_LT(GetTickCount() - start, kEngineMs) << "an ordinary record waits for its delivery only";
    const StyleSettings cleared = ClearedStyles(NumberedRecord(3));
    start = GetTickCount();
    EXPECT_TRUE(link.SetData(cleared));
    const DWORD clearingMs = GetTickCount() - start;
    const std::vector<ZarvoCall> calls = ReadZarvoLog(LogPath());
    ASSERT_EQ(calls.size(), 3u) << "the clearing record was answered before the engine had it";
    const StyleSettings logged = calls[2].Settings();
    EXPECT_EQ(std::memcmp(&logged, &cleared, sizeof cleared), 0);
    // Record 2's time and its own; a bound of the protocol, not a speed figure.
    EXPECT_LT(clearingMs, engine_host::kClearTimeoutMs);
    link.UnsetHook();
    EXPECT_EQ(ReadZarvoLog(LogPath()).back().name, "ZARVOUnsetHook");
}

// A host that takes no more messages holds each call up by its bound at most, and
// is ended rather than left behind.
TEST_F(HostLinkTest, AHostThatStopsAnsweringIsWaitedForWithinTheBoundsAndEnded) {
    engine_host::HostLink link;
    ASSERT_TRUE(link.SetHook(HostPath(), NumberedRecord(1)));
    ASSERT_TRUE(PumpUntil([&] { return link.announced(); }));
    ASSERT_TRUE(e2e::waitUntil([] { return !ReadZarvoLog(LogPath()).empty(); }));
    HANDLE host = KeepProcess(link);
    ASSERT_TRUE(e2e::suspendProcess(GetProcessId(host)));

    const DWORD start = GetTickCount();
    EXPECT_FALSE(link.SetData(NumberedRecord(2)));
    const DWORD dataMs = GetTickCount() - start;
    link.UnsetHook();
    const DWORD unhookMs = GetTickCount() - start - dataMs;

    // Bounds of the protocol with room for a loaded machine, not speed figures.
    EXPECT_LT(dataMs, engine_host::kSendTimeoutMs + 2000);
    EXPECT_LT(unhookMs, engine_host::kSendTimeoutMs + engine_host::kEndTimeoutMs + 2000);
    EXPECT_EQ(WaitForSingleObject(host, e2e::kDefaultTimeoutMs), WAIT_OBJECT_0);
    EXPECT_EQ(ExitCode(host), 1u);
    CloseHandle(host);
    EXPECT_EQ(LoggedCalls(), (Calls{"ZARVOSetHook 1"}));
}

}  // namespace
