/*
 * Queues closures for the engine thread and, if that leaves it busy, starts a timer that polls
 * until the thread is idle and switches the applying mark on and off. The timer's id and start
 * time are unguarded, so hand-overs belong on the one thread whose message loop runs the timer.
 */
#include "app/engine_work.h"

#include <windows.h>

#include <utility>

#include "engine_link/engine_thread.h"
#include "window/window_showing.h"

namespace {

// Shorter waits show nothing: a mark that comes and goes at every Apply would flicker.
constexpr DWORD kMomentMs = 300;
constexpr UINT kCheckEveryMs = 100;

UINT_PTR g_watch = 0;
DWORD g_busySince = 0;

void CALLBACK CheckEngineWork(HWND, UINT, UINT_PTR, DWORD) {
    if (engine_thread::Idle()) {
        KillTimer(nullptr, g_watch);
        g_watch = 0;
        settings_window::ShowApplying(false);
    } else if (GetTickCount() - g_busySince >= kMomentMs) {
        settings_window::ShowApplying(true);
    }
}

void Hand(EngineJob job) {
    engine_thread::Add(std::move(job));
    // A running watch keeps its start time: jobs handed over at 0 and 200 ms count as one busy
    // stretch, marked from about 300.
    if (g_watch != 0 || engine_thread::Idle()) return;
    g_busySince = GetTickCount();
    g_watch = SetTimer(nullptr, 0, kCheckEveryMs, CheckEngineWork);
}

}  // namespace

void HandEngine(std::function<void()> calls) { Hand(EngineJob{std::move(calls), false, 0}); }

void HandEngineRecord(std::function<void()> calls) { Hand(EngineJob{std::move(calls), true, 0}); }

void MarkDoneInTurn(uint32_t ticket) { Hand(EngineJob{{}, false, ticket}); }
