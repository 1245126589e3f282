// The notification area as Wine shows it without a desktop tray: a top-level window
// titled "Wine System Tray" holding one child window per icon.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

int TrayIconCount();
std::vector<HWND> TrayIconWindows();
// The icon window that is not among `before`; null when there is none.
HWND TrayIconAddedSince(const std::vector<HWND>& before);

// The tip the tray shows for an icon window: the text of the tool that the tray's
// tool tips keep for it; empty when none has one.
std::wstring TrayTipOf(HWND iconWindow);

// Removes an icon as its owner would, the way a restarting shell loses it.
void RemoveTrayIcon(HWND owner, UINT id);

// An icon of this process that keeps the tray window shown for the whole run: Wine
// takes about two seconds to hide a top-level window on this X server, which every
// program's exit would otherwise pay when its icon was the last.
class TrayAnchor {
public:
    TrayAnchor();
    ~TrayAnchor();
    TrayAnchor(const TrayAnchor&) = delete;
    TrayAnchor& operator=(const TrayAnchor&) = delete;

private:
    HWND owner_;
};
