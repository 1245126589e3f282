#include "poll_clock.h"

double MillisecondsSince(LARGE_INTEGER start) {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * double(now.QuadPart - start.QuadPart) / double(frequency.QuadPart);
}

PollClock::PollClock(std::function<bool()> holds, LARGE_INTEGER start, DWORD deadlineMs)
    : holds_(std::move(holds)),
      start_(start),
      deadlineMs_(deadlineMs),
      thread_(CreateThread(nullptr, 0, poll, this, 0, nullptr)) {}

PollClock::~PollClock() {
    wait();
    CloseHandle(thread_);
}

double PollClock::wait() {
    WaitForSingleObject(thread_, INFINITE);
    return elapsedMs_;
}

DWORD WINAPI PollClock::poll(void* self) {
    PollClock& clock = *static_cast<PollClock*>(self);
    for (;;) {
        if (clock.holds_()) {
            clock.elapsedMs_ = MillisecondsSince(clock.start_);
            return 0;
        }
        if (MillisecondsSince(clock.start_) > clock.deadlineMs_) return 0;
        Sleep(1);
    }
}
