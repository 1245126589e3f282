#include "watchdog.h"

#include <cstdio>

namespace {

HANDLE job = nullptr;
ULONGLONG runStart = 0;
DWORD runBound = 0;
const char* volatile callName = nullptr;
volatile ULONGLONG callStart = 0;

void endEverything(const char* why, const char* what, ULONGLONG ms) {
    std::printf("stress: %s: %s after %llu ms; ending every process of the run\n", why, what, ms);
    std::fflush(stdout);
    TerminateJobObject(job, 3);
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
    job = CreateJobObjectA(nullptr, nullptr);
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
