#include "engine_link/engine_thread.h"

#include <windows.h>

#include <atomic>
#include <utility>

#include "common/message_waits.h"
#include "common/thread_trace.h"

namespace engine_thread {
namespace {

// The queue and the flags are guarded by the lock; the events are made once and live
// as long as the process (the in-process tests start the program many times).
struct Shared {
    CRITICAL_SECTION lock;
    HANDLE wake;  // auto-reset: a job came, or the end
    HANDLE idle;  // manual-reset: set while nothing runs or waits
    HANDLE thread = nullptr;
    DWORD threadId = 0;
    bool accepting = false;  // from Start until Stop begins
    bool ending = false;
    EngineJobs jobs;
    std::atomic<uint32_t> doneTicket{0};

    Shared() {
        InitializeCriticalSection(&lock);
        wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        idle = CreateEventW(nullptr, TRUE, TRUE, nullptr);
    }
};

Shared& State() {
    static Shared shared;
    return shared;
}

class Locked {
public:
    Locked() { EnterCriticalSection(&State().lock); }
    ~Locked() { LeaveCriticalSection(&State().lock); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
};

void RunJob(const EngineJob& job) {
    const thread_trace::Scope traced(thread_trace::Call::kJob, nullptr, job.ticket);
    if (job.calls) job.calls();
    if (job.ticket != 0) State().doneTicket = job.ticket;
}

// The next job, or the idle mark set when there is none.
bool TakeNext(EngineJob& job, bool& ending) {
    Locked locked;
    ending = State().ending;
    if (State().jobs.Take(job)) return true;
    SetEvent(State().idle);
    return false;
}

// The thread's own messages (the host's announcement, whose hand-over sends to the host)
// are engine work too: the thread is not idle while it takes them.
void TakeQueuedMessages() {
    const thread_trace::Scope traced(thread_trace::Call::kQueuedMessages);
    {
        Locked locked;
        ResetEvent(State().idle);
    }
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message != WM_QUIT) DispatchMessageW(&msg);
    }
}

bool WaitForWork() {
    const thread_trace::Scope traced(thread_trace::Call::kJobWait);
    return MsgWaitForMultipleObjects(1, &State().wake, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 + 1;
}

DWORD WINAPI EngineThreadMain(void*) {
    thread_trace::NameThisThread(thread_trace::Lane::kEngine);
    for (;;) {
        EngineJob job;
        bool ending = false;
        if (TakeNext(job, ending)) {
            RunJob(job);
        } else if (ending) {
            return 0;
        } else if (WaitForWork()) {
            TakeQueuedMessages();
        }
    }
}

}  // namespace

void Start() {
    Shared& shared = State();
    if (shared.accepting) return;
    shared.accepting = true;
    shared.ending = false;
    shared.thread = CreateThread(nullptr, 0, EngineThreadMain, nullptr, 0, &shared.threadId);
}

void Add(EngineJob job) {
    Shared& shared = State();
    {
        Locked locked;
        if (!shared.accepting) return;
        if (shared.thread) {
            shared.jobs.Add(std::move(job));
            ResetEvent(shared.idle);
        }
    }
    if (shared.thread) {
        SetEvent(shared.wake);
    } else {
        RunJob(job);
    }
}

void DropWaitingRecords() {
    Locked locked;
    State().jobs.DropRecords();
}

bool Idle() { return WaitForSingleObject(State().idle, 0) == WAIT_OBJECT_0; }

void WaitUntilIdle() {
    if (OnEngineThread()) return;
    const thread_trace::Scope traced(thread_trace::Call::kEngineIdleWait);
    WaitTakingSentMessages(State().idle, INFINITE);
}

uint32_t DoneTicket() { return State().doneTicket; }

void Stop() {
    Shared& shared = State();
    WaitUntilIdle();
    {
        Locked locked;
        shared.accepting = false;
        shared.ending = true;
    }
    if (!shared.thread) return;
    SetEvent(shared.wake);
    {
        const thread_trace::Scope traced(thread_trace::Call::kEngineThreadEnd);
        WaitTakingSentMessages(shared.thread, INFINITE);
    }
    CloseHandle(shared.thread);
    shared.thread = nullptr;
    shared.threadId = 0;
    shared.ending = false;
}

bool OnEngineThread() { return State().thread && GetCurrentThreadId() == State().threadId; }

}  // namespace engine_thread
