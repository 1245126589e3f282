// Reads the state of common controls in another process.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <string>

#include <vector>

namespace e2e {

DWORD styleOf(HWND window);
DWORD listViewExStyle(HWND list);
// The text of a list view's cell in another process; empty when it cannot be read.
std::wstring listViewText(HWND list, int item, int column);
int listViewItemCount(HWND list);
DWORD tabExStyle(HWND tabs);
std::vector<int> columnWidths(HWND list);  // report view: every column, left to right

// Client rectangle of one part of an item (LVIR_BOUNDS, LVIR_LABEL, ...).
RECT listViewItemRect(HWND list, int item, int part);
LVHITTESTINFO listViewHitTest(HWND list, POINT point);

HTREEITEM treeRoot(HWND tree);
RECT treeItemTextRect(HWND tree, HTREEITEM item);
TVHITTESTINFO treeHitTest(HWND tree, POINT point);

POINT centerOf(const RECT& r);

}  // namespace e2e
