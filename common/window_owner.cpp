#include "common/window_owner.h"

bool IsWindowOfProcess(HWND window, DWORD processId) {
    DWORD owner = 0;
    return window && GetWindowThreadProcessId(window, &owner) != 0 && owner == processId;
}
