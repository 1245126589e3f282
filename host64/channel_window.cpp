#include "channel_window.h"

#include "common/clearing_record.h"
#include "common/host_channel.h"
#include "common/message_window.h"
#include "common/thread_trace.h"
#include "common/window_owner.h"
#include "engine_presence.h"

namespace {

// The record, list or rules are copied and the sender released before the engine runs: its
// repaint of the desktop is no reason for TOLVANI to wait, and the sender's data is
// gone once it is released. The clearing record is the exception: its sweep must be
// over before TOLVANI's unhook ends the hooks, so it is answered by the return, once
// the engine is done. This is the hooking thread, and the engine's repaint and sweep
// are the only waits on it: the engine sends without SMTO_BLOCK, so the hook calls
// Windows sends here meanwhile are still answered.
// The engine call an action makes, for the trace; kCount for the actions that make none.
thread_trace::Call TracedCall(ChannelAction action) {
    switch (action) {
        case ChannelAction::kSetHook: return thread_trace::Call::kSetHook;
        case ChannelAction::kSetData: return thread_trace::Call::kSetData;
        case ChannelAction::kSetExcludedPrograms: return thread_trace::Call::kSetExcluded;
        case ChannelAction::kSetProgramRules: return thread_trace::Call::kSetRules;
        default: return thread_trace::Call::kCount;
    }
}

LRESULT TakeCopyData(Channel& channel, HWND sender, const COPYDATASTRUCT* data) {
    if (!data) return FALSE;
    const ChannelStep step = NextChannelStep(channel.state, IsWindowOfProcess(sender, channel.tolvaniProcessId),
                                             data->dwData, data->lpData, data->cbData);
    if (step.action == ChannelAction::kReject) return FALSE;
    if (step.action == ChannelAction::kQueryEngine) {
        DWORD processId = 0;
        CopyMemory(&processId, data->lpData, sizeof processId);
        return static_cast<LRESULT>(EngineLoadedIn(processId, channel.enginePath));
    }
    StyleSettings record{};
    wchar_t list[kHostExcludedProgramsMaxCharacters];
    if (step.action == ChannelAction::kSetExcludedPrograms || step.action == ChannelAction::kSetProgramRules) {
        CopyMemory(list, data->lpData, data->cbData);
    } else if (data->cbData == sizeof record) {
        CopyMemory(&record, data->lpData, sizeof record);
    }
    channel.state = step.next;
    if (step.action != ChannelAction::kSetData || !IsClearingRecord(record)) {
        thread_trace::Note(thread_trace::Call::kHostReply, sender, data->dwData);
        ReplyMessage(TRUE);
    }
    const thread_trace::Call call = TracedCall(step.action);
    const bool clearing = step.action == ChannelAction::kSetData && IsClearingRecord(record);
    const int traced = call == thread_trace::Call::kCount ? -1 : thread_trace::Begin(call, nullptr, clearing);
    switch (step.action) {
        case ChannelAction::kSetHook:
            channel.hooked = true;
            channel.engine.setHook(&record);
            break;
        case ChannelAction::kSetData: channel.engine.setData(&record); break;
        case ChannelAction::kSetExcludedPrograms: channel.engine.setExcludedPrograms(list); break;
        case ChannelAction::kSetProgramRules: channel.engine.setProgramRules(list); break;
        case ChannelAction::kEnd: PostQuitMessage(0); break;
        case ChannelAction::kQueryEngine: break;
        case ChannelAction::kReject: break;
    }
    thread_trace::End(traced);
    return TRUE;
}

LRESULT CALLBACK ChannelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const CREATESTRUCTW* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    if (message == WM_COPYDATA) {
        Channel& channel = *reinterpret_cast<Channel*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        return TakeCopyData(channel, reinterpret_cast<HWND>(wParam), reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

// A class registered before (by an earlier window of this process) serves as well.
HWND CreateChannelWindow(HINSTANCE instance, Channel& channel) {
    return CreateMessageWindow(instance, kHostWindowClass, ChannelProc, &channel);
}
