// Turning the trace on, and writing it out: at the exit, and on the dump event from a
// thread of its own, which waits on nothing else, so the record comes out while every
// other thread of the program hangs.
#include "common/thread_trace.h"

#include <stdarg.h>

#include "common/thread_trace_lanes.h"

namespace thread_trace {
namespace {

const wchar_t kVariable[] = L"TOLVANI_TRACE";
const wchar_t kDumpEvent[] = L"Local\\TOLVANI.TraceDump";

const char* const kLaneNames[] = {"UI thread", "engine thread", "hooking thread", "host thread"};
static_assert(sizeof kLaneNames / sizeof *kLaneNames == static_cast<int>(Lane::kCount), "a name per lane");

const char* const kCallNames[] = {
    "start",
    "exit sequence",
    "wait: engine thread idle",
    "wait: engine thread ended",
    "wait: engine work",
    "engine job",
    "engine thread's own messages",
    "ZARVOSetHook",
    "ZARVOSetData",
    "ZARVOUnsetHook",
    "ZARVOSetExcludedPrograms",
    "ZARVOSetProgramRules",
    "wait: hooking thread's ZARVOSetHook",
    "wait: hooking thread's ZARVOUnsetHook and end",
    "taking messages until told to end",
    "CreateProcess of the host",
    "send: WM_COPYDATA to the host",
    "wait: host ended",
    "send: engine question to the host",
    "post: the host's announcement",
    "ReplyMessage to TOLVANI",
    "Shell_NotifyIcon(NIM_ADD)",
    "Shell_NotifyIcon(NIM_DELETE)",
};
static_assert(sizeof kCallNames / sizeof *kCallNames == static_cast<int>(Call::kCount), "a name per call");

wchar_t g_path[MAX_PATH + 16];
volatile LONG g_writing = 0;

class Output {
public:
    explicit Output(HANDLE file) : file_(file) {}
    void line(const char* format, ...) {
        char text[512];
        va_list arguments;
        va_start(arguments, format);
        const int length = wvsprintfA(text, format, arguments);
        va_end(arguments);
        DWORD written = 0;
        WriteFile(file_, text, static_cast<DWORD>(length), &written, nullptr);
        WriteFile(file_, "\r\n", 2, &written, nullptr);
    }

private:
    HANDLE file_;
};

void WriteEntry(Output& out, const Entry& entry, DWORD now) {
    char window[160] = "";
    if (entry.window) {
        char className[64] = "?";
        if (!GetClassNameA(entry.window, className, sizeof className)) lstrcpyA(className, "destroyed since");
        wsprintfA(window, "  window 0x%lx (%s, process %lu)",
                  static_cast<unsigned long>(reinterpret_cast<uintptr_t>(entry.window)), className, entry.process);
    }
    const unsigned callIndex = static_cast<unsigned>(entry.call);
    const char* name = callIndex < static_cast<unsigned>(Call::kCount) ? kCallNames[callIndex] : "?";
    if (entry.open) {
        out.line("  %8lu ms  %s%s  value %lu  STILL IN IT after %lu ms", entry.begin - g_startTick, name, window,
                 static_cast<unsigned long>(entry.value), now - entry.begin);
    } else {
        out.line("  %8lu ms  %s%s  value %lu  took %lu ms, result %ld", entry.begin - g_startTick, name, window,
                 static_cast<unsigned long>(entry.value), entry.end - entry.begin, static_cast<long>(entry.result));
    }
}

void WriteLane(Output& out, int lane, DWORD now) {
    const LaneRecord& record = g_lanes[lane];
    if (record.threadId == 0) return;
    const LONG count = record.count;
    const LONG shown = count < kDepth ? count : kDepth;
    out.line("%s (thread %lu): the last %ld of %ld calls, oldest first", kLaneNames[lane], record.threadId, shown,
             count);
    for (LONG sequence = count - shown; sequence < count; ++sequence)
        WriteEntry(out, record.entries[sequence % kDepth], now);
}

void Write(const char* occasion) {
    if (InterlockedExchange(&g_writing, 1) != 0) return;
    HANDLE file =
        CreateFileW(g_path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        const DWORD now = GetTickCount();
        Output out(file);
        out.line("trace of process %lu, written %s at %lu ms (times from the trace's start)", GetCurrentProcessId(),
                 occasion, now - g_startTick);
        for (int lane = 0; lane < static_cast<int>(Lane::kCount); ++lane) WriteLane(out, lane, now);
        CloseHandle(file);
    }
    InterlockedExchange(&g_writing, 0);
}

DWORD WINAPI DumpThreadMain(void* event) {
    if (WaitForSingleObject(event, INFINITE) == WAIT_OBJECT_0) Write("on the dump event");
    return 0;
}

}  // namespace

void StartFromEnvironment(const wchar_t* suffix) {
    const DWORD length = GetEnvironmentVariableW(kVariable, g_path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    lstrcatW(g_path, suffix);
    g_startTick = GetTickCount();
    g_on = true;
    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, kDumpEvent);
    if (event) CloseHandle(CreateThread(nullptr, 0, DumpThreadMain, event, 0, nullptr));
}

void WriteOut() {
    if (On()) Write("at the exit");
}

}  // namespace thread_trace
