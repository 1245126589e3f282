#include "control_probe.h"

#include "remote_memory.h"

namespace e2e {

DWORD styleOf(HWND window) { return static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)); }

DWORD listViewExStyle(HWND list) { return static_cast<DWORD>(SendMessageA(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0)); }

int listViewItemCount(HWND list) { return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); }

// The record and its text buffer in one block in the list's process.
std::wstring listViewText(HWND list, int item, int column) {
    constexpr int kChars = 256;
    RemoteMemory memory(list, sizeof(LVITEMW) + kChars * sizeof(wchar_t));
    if (!memory.valid()) return std::wstring();
    LVITEMW record{};
    record.iSubItem = column;
    record.cchTextMax = kChars;
    record.pszText = reinterpret_cast<wchar_t*>(memory.address() + sizeof(LVITEMW));
    if (!memory.write(&record, sizeof record)) return std::wstring();
    const int length = static_cast<int>(SendMessageW(list, LVM_GETITEMTEXTW, item, memory.address()));
    struct Block {
        LVITEMW record;
        wchar_t text[kChars];
    } block{};
    if (length <= 0 || !memory.read(&block, sizeof block)) return std::wstring();
    return std::wstring(block.text, static_cast<size_t>(length < kChars ? length : kChars - 1));
}

DWORD tabExStyle(HWND tabs) { return static_cast<DWORD>(SendMessageA(tabs, TCM_GETEXTENDEDSTYLE, 0, 0)); }

std::vector<int> columnWidths(HWND list) {
    HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    int count = static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
    std::vector<int> widths;
    for (int c = 0; c < count; ++c) widths.push_back(static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, c, 0)));
    return widths;
}

RECT listViewItemRect(HWND list, int item, int part) {
    RECT r{};
    r.left = part;
    sendWithRecord(list, LVM_GETITEMRECT, item, r);
    return r;
}

LVHITTESTINFO listViewHitTest(HWND list, POINT point) {
    LVHITTESTINFO info{};
    info.pt = point;
    info.iItem = static_cast<int>(sendWithRecord(list, LVM_HITTEST, 0, info));
    return info;
}

HTREEITEM treeRoot(HWND tree) { return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)); }

RECT treeItemTextRect(HWND tree, HTREEITEM item) {
    union {
        RECT rect;
        HTREEITEM item;
    } record{};
    record.item = item;
    sendWithRecord(tree, TVM_GETITEMRECT, TRUE, record);
    return record.rect;
}

TVHITTESTINFO treeHitTest(HWND tree, POINT point) {
    TVHITTESTINFO info{};
    info.pt = point;
    sendWithRecord(tree, TVM_HITTEST, 0, info);
    return info;
}

POINT centerOf(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

}  // namespace e2e
