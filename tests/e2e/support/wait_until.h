// Polling with a bounded deadline, for state that another process changes.
#pragma once

#include <windows.h>

namespace e2e {

constexpr DWORD kDefaultTimeoutMs = 5000;

// True as soon as `condition()` holds; false when `timeoutMs` passes first.
template <typename Condition>
bool waitUntil(Condition condition, DWORD timeoutMs = kDefaultTimeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
        if (condition()) return true;
        if (GetTickCount64() >= deadline) return false;
        Sleep(5);
    }
}

}  // namespace e2e
