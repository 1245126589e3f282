// TOLVANI's side of the 64-bit host TOLVANI64.exe, which installs ZARVO64.dll's
// hooks on 64-bit Windows (the channel: common/host_channel.h). Only engine_calls uses
// it, after each call of the 32-bit engine, on the engine thread (engine_thread.h).
#pragma once

#include <windows.h>

#include <atomic>
#include <string>

#include "common/host_channel.h"

namespace engine_host {

// Every wait on the host is bounded: a host that hangs or has died holds up no
// Apply, OK or exit by more than these. Its start is never waited for.
constexpr DWORD kSendTimeoutMs = 1000;  // the delivery of one record
// The clearing record, answered once ZARVO64.dll has repainted and swept the
// desktop: its sweep takes 1.5 s at most, the repaint 200 ms for each window that
// does not answer.
constexpr DWORD kClearTimeoutMs = 4000;
constexpr DWORD kEndTimeoutMs = 2000;  // from kUnhook until it has ended

// One host at a time: started at most once until UnsetHook, never again after it
// failed until then, and a new one by the SetHook after it (a resume after a pause).
// A host that is missing, cannot bind its engine or does not answer costs nothing
// beyond the bounds above.
class HostLink {
public:
    HostLink() = default;
    HostLink(const HostLink&) = delete;
    HostLink& operator=(const HostLink&) = delete;
    ~HostLink();

    // Starts the host at hostPath, a full path, unless one was started since the last
    // UnsetHook. The
    // record is handed over once the host has announced itself, which this thread's
    // message loop takes; false when no host runs.
    bool SetHook(const std::wstring& hostPath, const StyleSettings& settings);
    // Hands the record to an announced host; before that it takes the place of the
    // one the host is to get first. True when the host took it now; for the clearing
    // record, when the host's engine has also swept with it.
    bool SetData(const StyleSettings& settings);
    // The list of excluded programs: to an announced host now, else kept for the host
    // to get before its first record. True when the host took it now.
    bool SetExcludedPrograms(const std::wstring& list);
    // The program rules, as the list.
    bool SetProgramRules(const std::wstring& rules);
    // Whether the hooked host finds its engine loaded in the process (kEngineLoaded,
    // kEngineNotLoaded); kEngineUnknown when no hooked host answers in time.
    uintptr_t QueryEngine(DWORD processId);
    // kUnhook, then the host's end; a host still running after kEndTimeoutMs, or
    // never announced (it has no hooks), is ended here, so none outlives this call.
    void UnsetHook();

    // For tests: the running host's process (null when none), and whether it has
    // announced itself.
    HANDLE process() const { return process_; }
    bool announced() const { return window_ != nullptr; }

private:
    static LRESULT CALLBACK LinkProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool Start(const std::wstring& hostPath);
    void TakeAnnouncement(HWND hostWindow);
    bool Send(HostCommand command, const StyleSettings* settings, DWORD timeoutMs = kSendTimeoutMs);
    // A list the host is to get, kept while it has not announced itself.
    struct OwedList {
        HostCommand command;
        bool owed;
        std::wstring text;
    };
    bool SetList(OwedList& list, const std::wstring& text);
    bool SendList(const OwedList& list);
    bool SendData(HostCommand command, const void* bytes, DWORD size, DWORD timeoutMs);
    // Within kEndTimeoutMs, taking what is sent meanwhile.
    bool WaitForTheEnd();
    void Release();

    bool started_ = false;
    bool hookOwed_ = false;   // SetHook came before the announcement
    StyleSettings record_{};  // what the host is to get first
    // Sent in this order before the first record.
    OwedList excluded_{HostCommand::kExcludedPrograms, false, {}};
    OwedList rules_{HostCommand::kProgramRules, false, {}};
    // Written on the engine thread only; atomic for what the status window asks from
    // the UI thread (process(), announced(), QueryEngine).
    std::atomic<HANDLE> process_{nullptr};
    DWORD processId_ = 0;
    std::atomic<HWND> link_{nullptr};    // ours: the host announces itself to it, and it names us as sender
    std::atomic<HWND> window_{nullptr};  // the host's channel window, once announced
};

}  // namespace engine_host
