// TOLVANI64.exe: installs ZARVO64.dll's hooks for the TOLVANI that started it, on
// 64-bit Windows, where Windows loads ZARVO.dll into no 64-bit program. No window
// the user sees, no tray icon: one message-only window for TOLVANI's records
// (common/host_channel.h) and a message loop on the thread that holds the hooks.
// A start with any other command line ends at once.
#include <windows.h>

#include "channel_window.h"
#include "common/host_arguments.h"
#include "common/host_channel.h"
#include "common/message_waits.h"
#include "common/thread_trace.h"
#include "common/window_owner.h"
#include "host_engine.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    HostArguments arguments{};
    if (!ParseHostArguments(commandLine, arguments)) return 1;
    thread_trace::StartFromEnvironment(L".host64");
    thread_trace::NameThisThread(thread_trace::Lane::kHost);
    HANDLE tolvani = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(arguments.tolvaniProcess));
    HWND tolvaniWindow = reinterpret_cast<HWND>(static_cast<uintptr_t>(arguments.tolvaniWindow));

    Channel channel{GetProcessId(tolvani), {}, ChannelState::kAwaitingHook, false, nullptr};
    if (channel.tolvaniProcessId == 0 || !IsWindowOfProcess(tolvaniWindow, channel.tolvaniProcessId)) return 1;
    if (!BindHostEngine(channel.engine)) return 1;
    channel.enginePath = HostEnginePath();
    HWND window = CreateChannelWindow(instance, channel);
    thread_trace::Note(thread_trace::Call::kHostAnnounce, tolvaniWindow);
    if (!window || !PostMessageW(tolvaniWindow, kHostReadyMessage, reinterpret_cast<WPARAM>(window), 0)) return 1;

    // Windows calls a hook of the other bitness on the thread that installed it, as a
    // message to it: this thread takes messages for as long as the hooks are in.
    const int pumping = thread_trace::Begin(thread_trace::Call::kPump);
    PumpUntilSignaled(tolvani);
    thread_trace::End(pumping);
    if (channel.hooked) {
        const int unhooking = thread_trace::Begin(thread_trace::Call::kUnsetHook);
        channel.engine.unsetHook();
        thread_trace::End(unhooking);
    }
    thread_trace::WriteOut();
    return 0;
}
