// Whether a process has the host's engine loaded, read from the process's own module
// list: the answer to the channel's kEngineQuery (common/host_channel.h).
#pragma once

#include <windows.h>

#include <cstdint>

// kEngineLoaded, kEngineNotLoaded, or kEngineUnknown when the modules cannot be read
// (another user's process, one that has just ended) or no engine path is known.
uintptr_t EngineLoadedIn(DWORD processId, const wchar_t* enginePath);
