// engine_calls on 32-bit Windows: the engine calls reach ZARVO.dll and no host is started,
// though TOLVANI64.exe lies beside the program. This program lies in a folder of its
// own with the recording ZARVO.dll double and lingering_host as TOLVANI64.exe.
#include <gtest/gtest.h>

#include "engine_link/engine_calls.h"
#include "ground/system_bitness.h"
#include "process_list.h"
#include "test_folder.h"
#include "zarvo_log.h"

namespace {

TEST(HostGate, OnA32BitSystemTheEngineCallsStartNoHost) {
    ASSERT_FALSE(RunsUnderWow64());
    DeleteFileW((ProgramFolder() + L"ZARVO.LOG").c_str());
    StyleSettings settings{};
    settings.boLVFlag = 1;
    engine_calls::InstallHooks(&settings);
    // A host started by the call would be running now: only the unhooking ends it.
    const std::vector<DWORD> hosts = e2e::childProcesses(GetCurrentProcessId(), L"TOLVANI64.exe");
    engine_calls::SendSettings(&settings);
    engine_calls::RemoveHooks();
    for (DWORD host : hosts) {
        HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, host);
        TerminateProcess(process, 1);
        CloseHandle(process);
    }
    EXPECT_TRUE(hosts.empty());
    EXPECT_EQ(ReadZarvoLog(ProgramFolder() + L"ZARVO.LOG").size(), 3u);
}

}  // namespace
