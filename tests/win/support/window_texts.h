// A window's text and class name, and a list view cell's text, as wide strings, for
// tests that read real windows.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

inline std::wstring TextOf(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

inline std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// The cell of `row` in `column` of a list view of this process.
inline std::wstring ListViewCellText(HWND list, int row, int column) {
    wchar_t text[1024] = {};
    LVITEMW cell{};
    cell.iSubItem = column;
    cell.pszText = text;
    cell.cchTextMax = 1024;
    SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&cell));
    return text;
}
