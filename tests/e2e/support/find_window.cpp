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
    waitUntil([&] {
        EnumThreadWindows(threadId, matchClass, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    }, timeoutMs);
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

bool takeForeground(HWND window) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        SetForegroundWindow(window);
        Sleep(200);
        if (GetForegroundWindow() == window) return true;
    }
    return false;
}

}  // namespace e2e
