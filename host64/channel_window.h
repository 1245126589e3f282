// The host's end of the channel (common/host_channel.h): a message-only window
// that takes TOLVANI's records and hands them to the engine.
#pragma once

#include <windows.h>

#include "channel_steps.h"
#include "common/engine_binding.h"

struct Channel {
    DWORD tolvaniProcessId;
    EngineProcs engine;
    ChannelState state;
    bool hooked;                // ZARVOSetHook was called: ZARVOUnsetHook is owed at the end
    const wchar_t* enginePath;  // the ZARVO64.dll bound, in full
};

// A message-only window of kHostWindowClass serving `channel`, which must outlive
// it; null when it cannot be made. kUnhook posts WM_QUIT to the calling thread.
HWND CreateChannelWindow(HINSTANCE instance, Channel& channel);
