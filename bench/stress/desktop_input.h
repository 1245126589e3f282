// What a user does to the galleries while the settings change: single clicks on
// their controls, mouse moves over their menu bars and focus changes, at random, on a
// thread of its own so that the broadcasts of ZARVOSetData do not pace it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <random>
#include <vector>

struct InputCounts {
    long clicks = 0;
    long menuMoves = 0;
    long focusChanges = 0;
    long unanswered = 0;  // sends to a gallery that found no answer within their timeout
};

class DesktopInput {
public:
    void start(const std::vector<HWND>& galleries, uint32_t seed);
    InputCounts stop();

private:
    static DWORD WINAPI run(void* self);
    void act();

    std::vector<HWND> galleries_;
    std::mt19937 random_;
    InputCounts counts_;
    HANDLE thread_ = nullptr;
    volatile LONG stopping_ = 0;
};
