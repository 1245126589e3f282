// A bounded record, in memory, of what TOLVANI's threads and its 64-bit host each
// waited on and sent last: which call, to which window and process, since when and
// for how long. Off unless the environment variable TOLVANI_TRACE names a file when
// the program starts; then the record is written to that file (the host's to the
// same name with ".host64" added) at the exit and whenever another program sets the
// event "Local\TOLVANI.TraceDump", so a start that hangs can still tell which thread
// waits on which window. Off, each traced call costs one test of a flag; the traced
// calls are waits and sends of TOLVANI's own, none of them per hooked message.
// Each thread writes only its own lane: no lock, and a dump taken while a thread
// writes may show that one entry half made.
#pragma once

#include <windows.h>

#include <stdint.h>

namespace thread_trace {

enum class Lane : uint8_t { kUi, kEngine, kHook, kHost, kCount };

// What a thread waited on or sent; the texts are in thread_trace_dump.cpp.
enum class Call : uint8_t {
    kStart,             // the program's start
    kExit,              // the exit's sequence
    kEngineIdleWait,    // for the engine thread to run what it was handed
    kEngineThreadEnd,   // for the engine thread to end
    kJobWait,           // the engine thread, for work
    kJob,               // the engine thread, running one job
    kQueuedMessages,    // the engine thread, its own queue
    kSetHook,           // ZARVOSetHook
    kSetData,           // ZARVOSetData
    kUnsetHook,         // ZARVOUnsetHook
    kSetExcluded,       // ZARVOSetExcludedPrograms
    kSetRules,          // ZARVOSetProgramRules
    kHookThreadHooked,  // for the hooking thread's ZARVOSetHook
    kHookThreadEnd,     // for the hooking thread's ZARVOUnsetHook and end
    kPump,              // taking messages until told to end
    kHostStart,         // CreateProcess of the host
    kHostSend,          // WM_COPYDATA to the host's window
    kHostEndWait,       // for the host to end
    kHostQuery,         // the status window's question to the host
    kHostAnnounce,      // the host's PostMessage to TOLVANI's link window
    kHostReply,         // the host's ReplyMessage
    kTrayAdd,           // Shell_NotifyIcon(NIM_ADD)
    kTrayDelete,        // Shell_NotifyIcon(NIM_DELETE)
    kCount
};

extern bool g_on;

inline bool On() { return g_on; }

// Turns the trace on when TOLVANI_TRACE names a file; `suffix` is added to the name
// (the host's ".host64"). Starts the thread that writes it on the dump event.
void StartFromEnvironment(const wchar_t* suffix);
// The calling thread's lane; calls of a thread without one are not recorded.
void NameThisThread(Lane lane);
// Writes the record to the file now (the exit).
void WriteOut();

int BeginEntry(Call call, HWND window, uintptr_t value);
void EndEntry(int entry, intptr_t result);

// One traced call: Begin's number, or -1 when the trace is off, goes to End. The host,
// which links no C++ library, pairs them by hand: a scope's destructor would bring in
// the unwinder.
inline int Begin(Call call, HWND window = nullptr, uintptr_t value = 0) {
    return On() ? BeginEntry(call, window, value) : -1;
}
inline void End(int entry, intptr_t result = 0) {
    if (entry >= 0) EndEntry(entry, result);
}

// One traced call, from its start to the end of the scope.
class Scope {
public:
    Scope(Call call, HWND window = nullptr, uintptr_t value = 0)
        : entry_(On() ? BeginEntry(call, window, value) : -1) {}
    ~Scope() {
        if (entry_ >= 0) EndEntry(entry_, result_);
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    void result(intptr_t value) { result_ = value; }

private:
    int entry_;
    intptr_t result_ = 0;
};

// A call that does not wait (a post): recorded as begun and ended at once.
inline void Note(Call call, HWND window = nullptr, uintptr_t value = 0) {
    if (On()) EndEntry(BeginEntry(call, window, value), 0);
}

}  // namespace thread_trace
