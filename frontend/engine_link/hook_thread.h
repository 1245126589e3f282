// The thread that holds ZARVO.dll's hooks. On 64-bit Windows the system calls a
// global hook of the other bitness on the thread that installed it, as a message
// sent to that thread, and the program whose message it is waits for the answer: so
// this thread installs and removes the hooks and otherwise only takes messages. The
// window, the settings file, the shell, the host and every ZARVOSetData stay on the
// UI thread.
#pragma once

#include "common/zarvo.h"

namespace hook_thread {

// Starts the thread, which makes a message-only window of its own and calls setHook
// with a copy of the record, and returns once setHook has. Meanwhile the calling
// thread answers what other threads send it (the engine's repaint sends to every
// top-level window, this program's too) and nothing else. Once per UnsetHook: while
// the thread runs, a second call starts nothing. When the thread or its window cannot
// be made, no hooks are installed.
void SetHook(ZARVOSetHookProc setHook, const StyleSettings& settings);

// Has the thread call unsetHook and end, and returns, waiting in the same way, once it
// has ended; calls nothing when no thread runs.
void UnsetHook(ZARVOUnsetHookProc unsetHook);

}  // namespace hook_thread
