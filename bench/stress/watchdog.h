// The stress run's bounds. Every engine call must return within the hang guard and
// the whole run end within its bound; when one breaks, the watchdog prints which and
// ends the run with exit code 3, and with it every process it started (they share a
// job that ends with this process).
#pragma once

#include <windows.h>

constexpr DWORD kHangGuardMs = 10000;

// Puts this process, and so every process it starts from now on, into one job that
// ends with it, and starts watching.
void startWatchdog(DWORD runBoundMs);

// Brackets one engine call.
void enterEngineCall(const char* name);
void leaveEngineCall();
