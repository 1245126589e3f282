#include "app/message_loop.h"

#include <windows.h>

#include "app/message_dispatch.h"

int RunMessageLoop() {
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchQueuedMessage(msg);
    return static_cast<int>(msg.wParam);
}
