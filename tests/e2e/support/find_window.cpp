#include "find_window.h"

#include "wait_until.h"

namespace e2e {
namespace {

struct Search {
    const char* windowClass;
    bool visibleOnly;
    HWND found;
};

BOOL CALLBACK takeFirst(HWND window, LPARAM foundAddress) {
    *reinterpret_cast<HWND*>(foundAddress) = window;
    return FALSE;
}

BOOL CALLBACK matchClass(HWND window, LPARAM searchAddress) {
    Search& search = *reinterpret_cast<Search*>(searchAddress);
    char name[80] = "";
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpA(name, search.windowClass) != 0) return TRUE;
    if (search.visibleOnly && !IsWindowVisible(window)) return TRUE;
    search.found = window;
    return FALSE;
}

}  // namespace

HWND waitForTopWindow(DWORD threadId, const char* windowClass, DWORD timeoutMs) {
    Search search{windowClass, false, nullptr};
    waitUntil(
        [&] {
            EnumThreadWindows(threadId, matchClass, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        timeoutMs);
    return search.found;
}

HWND visibleTopWindow(DWORD threadId, const char* windowClass) {
    Search search{windowClass, true, nullptr};
    EnumThreadWindows(threadId, matchClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND windowOfThread(DWORD threadId) {
    HWND found = nullptr;
    EnumThreadWindows(threadId, takeFirst, reinterpret_cast<LPARAM>(&found));
    for (HWND window = nullptr; !found && (window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr));)
        if (GetWindowThreadProcessId(window, nullptr) == threadId) found = window;
    return found;
}

namespace {

struct ControlSearch {
    HWND root;
    int id;
    HWND found;
    int depth;
};

int depthBelow(HWND root, HWND window) {
    int depth = 0;
    for (HWND w = window; w && w != root; w = GetParent(w)) ++depth;
    return depth;
}

BOOL CALLBACK matchId(HWND window, LPARAM searchAddress) {
    ControlSearch& search = *reinterpret_cast<ControlSearch*>(searchAddress);
    if (GetDlgCtrlID(window) != search.id) return TRUE;
    const int depth = depthBelow(search.root, window);
    if (!search.found || depth < search.depth) {
        search.found = window;
        search.depth = depth;
    }
    return TRUE;
}

}  // namespace

HWND controlOf(HWND root, int id) {
    ControlSearch search{root, id, nullptr, 0};
    EnumChildWindows(root, matchId, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The window system tells a window's thread of a change of foreground by messages it
// takes in its own time; acted on late, they could move the foreground again after a
// test has read it. A message answered there comes after them.
bool settleForeground(HWND window, DWORD timeoutMs) {
    if (!waitUntil([&] { return GetForegroundWindow() == window; }, timeoutMs)) return false;
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    } else {
        DWORD_PTR ignored = 0;
        if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, timeoutMs, &ignored)) return false;
    }
    return GetForegroundWindow() == window;
}

bool takeForeground(HWND window) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        SetForegroundWindow(window);
        if (settleForeground(window, 1000)) return true;
    }
    return false;
}

}  // namespace e2e
