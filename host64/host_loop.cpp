#include "host_loop.h"

void PumpUntilEnded(HANDLE tolvaniProcess) {
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) return;
            DispatchMessageW(&msg);
        }
        if (MsgWaitForMultipleObjects(1, &tolvaniProcess, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0 + 1) return;
    }
}
