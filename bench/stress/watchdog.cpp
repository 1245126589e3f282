#include "watchdog.h"

#include <cstdio>

namespace {

ULONGLONG runStart = 0;
DWORD runBound = 0;
const char* volatile callName = nullptr;
volatile ULONGLONG callStart = 0;

// Our own end closes the job, which ends the rest. TerminateJobObject would end us
// too, but under Wine a process ended that way reports exit code 0 to its runner.
void endEverything(const char* why, const char* what, ULONGLONG ms) {
    std::printf("stress: %s: %s after %llu ms; ending every process of the run\n", why, what, ms);
    std::fflush(stdout);
    ExitProcess(3);
}

DWORD WINAPI watch(void*) {
    for (;;) {
        Sleep(50);
        const ULONGLONG now = GetTickCount64();
        const char* name = callName;
        if (name && now - callStart > kHangGuardMs) endEverything("hang guard", name, now - callStart);
        if (now - runStart > runBound) endEverything("run bound", "the run is still going", now - runStart);
    }
}

}  // namespace

void startWatchdog(DWORD runBoundMs) {
    // Never closed: the system closes it at our end, and that ends the rest.
    HANDLE job = CreateJobObjectA(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    AssignProcessToJobObject(job, GetCurrentProcess());
    runStart = GetTickCount64();
    runBound = runBoundMs;
    CloseHandle(CreateThread(nullptr, 0, watch, nullptr, 0, nullptr));
}

void enterEngineCall(const char* name) {
    callStart = GetTickCount64();
    callName = name;
}

void leaveEngineCall() { callName = nullptr; }
