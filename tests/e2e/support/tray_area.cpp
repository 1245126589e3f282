#include "tray_area.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>

#include "remote_memory.h"

namespace {

BOOL CALLBACK CollectChild(HWND child, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(child);
    return TRUE;
}

struct TipSearch {
    DWORD trayProcess;
    HWND icon;
    std::wstring tip;
};

// A tool tip's tool, read into memory of the tray's process, since the record and
// its text travel by pointer.
struct RemoteTool {
    TTTOOLINFOW info;
    wchar_t text[128];
};

BOOL CALLBACK ReadToolTip(HWND window, LPARAM searchAddress) {
    TipSearch& search = *reinterpret_cast<TipSearch*>(searchAddress);
    char name[32] = "";
    GetClassNameA(window, name, sizeof name);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search.trayProcess || lstrcmpA(name, TOOLTIPS_CLASSA) != 0) return TRUE;
    const LRESULT tools = SendMessageW(window, TTM_GETTOOLCOUNT, 0, 0);
    for (LRESULT i = 0; i < tools; ++i) {
        e2e::RemoteMemory memory(window, sizeof(RemoteTool));
        RemoteTool tool{};
        tool.info.cbSize = TTTOOLINFOW_V1_SIZE;
        tool.info.lpszText = reinterpret_cast<wchar_t*>(memory.address() + offsetof(RemoteTool, text));
        if (!memory.write(&tool, sizeof tool)) return TRUE;
        SendMessageW(window, TTM_ENUMTOOLSW, static_cast<WPARAM>(i), memory.address());
        memory.read(&tool, sizeof tool);
        if (tool.info.hwnd != search.icon) continue;
        tool.text[127] = L'\0';
        search.tip = tool.text;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

std::vector<HWND> TrayIconWindows() {
    std::vector<HWND> windows;
    if (HWND tray = FindWindowW(nullptr, L"Wine System Tray"))
        EnumChildWindows(tray, CollectChild, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

int TrayIconCount() { return static_cast<int>(TrayIconWindows().size()); }

HWND TrayIconAddedSince(const std::vector<HWND>& before) {
    HWND added = nullptr;
    for (HWND window : TrayIconWindows())
        if (std::find(before.begin(), before.end(), window) == before.end()) added = window;
    return added;
}

std::wstring TrayTipOf(HWND iconWindow) {
    TipSearch search{0, iconWindow, {}};
    GetWindowThreadProcessId(iconWindow, &search.trayProcess);
    EnumWindows(ReadToolTip, reinterpret_cast<LPARAM>(&search));
    return search.tip;
}

void RemoveTrayIcon(HWND owner, UINT id) {
    NOTIFYICONDATAA icon{};
    icon.cbSize = NOTIFYICONDATAA_V1_SIZE;
    icon.hWnd = owner;
    icon.uID = id;
    Shell_NotifyIconA(NIM_DELETE, &icon);
}

TrayAnchor::TrayAnchor()
    : owner_(CreateWindowExW(0, L"STATIC", L"tray anchor", 0, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr),
                             nullptr)) {
    NOTIFYICONDATAA icon{};
    icon.cbSize = NOTIFYICONDATAA_V1_SIZE;
    icon.hWnd = owner_;
    icon.uID = 1;
    icon.uFlags = NIF_ICON;
    icon.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    Shell_NotifyIconA(NIM_ADD, &icon);
}

TrayAnchor::~TrayAnchor() {
    RemoveTrayIcon(owner_, 1);
    DestroyWindow(owner_);
}
