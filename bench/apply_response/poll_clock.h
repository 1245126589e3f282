// Times, on a thread of its own, how long after a start a condition that another
// process makes true takes to hold: two of them watch two things at once, neither
// waiting behind the other's queries.
#pragma once

#include <windows.h>

#include <functional>

class PollClock {
public:
    // Starts polling `holds` about every millisecond, counting from `start`
    // (QueryPerformanceCounter), for `deadlineMs` at most.
    PollClock(std::function<bool()> holds, LARGE_INTEGER start, DWORD deadlineMs);
    ~PollClock();
    PollClock(const PollClock&) = delete;
    PollClock& operator=(const PollClock&) = delete;

    // Milliseconds from the start until it held, once it has; negative when the
    // deadline passed first.
    double wait();

private:
    static DWORD WINAPI poll(void* self);

    std::function<bool()> holds_;
    LARGE_INTEGER start_;
    DWORD deadlineMs_;
    double elapsedMs_ = -1;
    HANDLE thread_;
};

double MillisecondsSince(LARGE_INTEGER start);
