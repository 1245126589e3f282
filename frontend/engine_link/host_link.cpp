#include "engine_link/host_link.h"

#include "common/clearing_record.h"
#include "common/host_arguments.h"
#include "common/list_cut.h"
#include "common/message_waits.h"
#include "common/message_window.h"
#include "common/thread_trace.h"
#include "common/window_owner.h"

namespace engine_host {
namespace {

const wchar_t kLinkClassName[] = L"TOLVANI.HostLink";

uint32_t HandleValue(void* handle) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(handle)); }

}  // namespace

HostLink::~HostLink() { Release(); }

bool HostLink::SetHook(const std::wstring& hostPath, const StyleSettings& settings) {
    if (!started_) {
        started_ = true;
        if (!Start(hostPath)) return false;
    }
    if (window_) return Send(HostCommand::kHook, &settings);
    if (!process_) return false;
    record_ = settings;
    hookOwed_ = true;
    return true;
}

bool HostLink::SetData(const StyleSettings& settings) {
    if (window_)
        return Send(HostCommand::kData, &settings, IsClearingRecord(settings) ? kClearTimeoutMs : kSendTimeoutMs);
    if (hookOwed_) record_ = settings;
    return false;
}

bool HostLink::SetExcludedPrograms(const std::wstring& list) { return SetList(excluded_, list); }

bool HostLink::SetProgramRules(const std::wstring& rules) { return SetList(rules_, rules); }

// The host takes at most kExcludedProgramsCapacity characters and the zero; a longer
// list is cut as ZARVO.dll cuts it.
bool HostLink::SetList(OwedList& list, const std::wstring& text) {
    list.text = text.substr(0, WholeEntriesLength(text.data(), text.size()));
    if (window_) return SendList(list);
    list.owed = !started_ || process_;
    return false;
}

void HostLink::UnsetHook() {
    started_ = false;
    if (!process_) return;
    const bool ended = window_ && Send(HostCommand::kUnhook, nullptr) && WaitForTheEnd();
    if (!ended) TerminateProcess(process_, 1);
    Release();
}

LRESULT CALLBACK HostLink::LinkProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const CREATESTRUCTW* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    if (message == kHostReadyMessage) {
        reinterpret_cast<HostLink*>(GetWindowLongPtrW(window, GWLP_USERDATA))
            ->TakeAnnouncement(reinterpret_cast<HWND>(wParam));
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool HostLink::WaitForTheEnd() {
    const thread_trace::Scope traced(thread_trace::Call::kHostEndWait, nullptr, processId_);
    return WaitTakingSentMessages(process_, kEndTimeoutMs);
}

// By full path only (no search of other folders), with our process handle as the
// only handle made inheritable. The busy cursor is kept off: the host shows no
// window that would end it.
bool HostLink::Start(const std::wstring& hostPath) {
    link_ = CreateMessageWindow(GetModuleHandleW(nullptr), kLinkClassName, LinkProc, this);
    HANDLE self = nullptr;
    if (!link_ || !DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), GetCurrentProcess(), &self,
                                   SYNCHRONIZE | PROCESS_QUERY_INFORMATION, TRUE, 0)) {
        Release();
        return false;
    }
    wchar_t arguments[kHostArgumentsCapacity];
    FormatHostArguments(HostArguments{HandleValue(self), HandleValue(link_)}, arguments);
    std::wstring commandLine = L"\"" + hostPath + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_FORCEOFFFEEDBACK;
    PROCESS_INFORMATION info{};
    const thread_trace::Scope traced(thread_trace::Call::kHostStart);
    const BOOL launched =
        CreateProcessW(hostPath.c_str(), &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &info);
    CloseHandle(self);
    if (!launched) {
        Release();
        return false;
    }
    CloseHandle(info.hThread);
    process_ = info.hProcess;
    processId_ = info.dwProcessId;
    return true;
}

void HostLink::TakeAnnouncement(HWND hostWindow) {
    if (window_ || !process_ || !IsWindowOfProcess(hostWindow, processId_)) return;
    window_ = hostWindow;
    for (OwedList* list : {&excluded_, &rules_}) {
        if (!list->owed) continue;
        list->owed = false;
        SendList(*list);
    }
    if (hookOwed_) {
        hookOwed_ = false;
        Send(HostCommand::kHook, &record_);
    }
}

bool HostLink::Send(HostCommand command, const StyleSettings* settings, DWORD timeoutMs) {
    return SendData(command, settings, settings ? kHostRecordSize : 0, timeoutMs);
}

// The list and its terminating zero.
bool HostLink::SendList(const OwedList& list) {
    return SendData(list.command, list.text.c_str(), static_cast<DWORD>((list.text.size() + 1) * sizeof(wchar_t)),
                    kSendTimeoutMs);
}

bool HostLink::SendData(HostCommand command, const void* bytes, DWORD size, DWORD timeoutMs) {
    if (!window_) return false;
    COPYDATASTRUCT data{static_cast<ULONG_PTR>(command), size, const_cast<void*>(bytes)};
    DWORD_PTR accepted = FALSE;
    thread_trace::Scope traced(thread_trace::Call::kHostSend, window_, static_cast<uintptr_t>(command));
    const bool sent = SendMessageTimeoutW(window_, WM_COPYDATA, reinterpret_cast<WPARAM>(link_.load()),
                                          reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, timeoutMs, &accepted) &&
                      accepted == TRUE;
    traced.result(sent);
    return sent;
}

// From the UI thread while the engine thread may start or end the host: a host gone
// meanwhile answers nothing, which reads as unknown.
uintptr_t HostLink::QueryEngine(DWORD processId) {
    HWND window = window_;
    HWND link = link_;
    if (!window) return kEngineUnknown;
    COPYDATASTRUCT data{static_cast<ULONG_PTR>(HostCommand::kEngineQuery), sizeof processId, &processId};
    DWORD_PTR answer = 0;
    const thread_trace::Scope traced(thread_trace::Call::kHostQuery, window, processId);
    if (!SendMessageTimeoutW(window, WM_COPYDATA, reinterpret_cast<WPARAM>(link), reinterpret_cast<LPARAM>(&data),
                             SMTO_ABORTIFHUNG, kSendTimeoutMs, &answer) ||
        answer == 0)
        return kEngineUnknown;
    return answer;
}

void HostLink::Release() {
    window_ = nullptr;
    if (link_) DestroyWindow(link_);
    if (process_) CloseHandle(process_);
    link_ = nullptr;
    process_ = nullptr;
    hookOwed_ = false;
    excluded_.owed = false;
    rules_.owed = false;
}

}  // namespace engine_host
