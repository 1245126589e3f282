#include "notepad_windows.h"

#include <algorithm>

#include "wait_until.h"

std::vector<HWND> Notepads() {
    std::vector<HWND> found;
    for (HWND w = nullptr; (w = FindWindowExW(nullptr, w, L"Notepad", nullptr)) != nullptr;) found.push_back(w);
    return found;
}

HWND NewNotepad(const std::vector<HWND>& before) {
    for (HWND w = nullptr; (w = FindWindowExW(nullptr, w, L"Notepad", nullptr)) != nullptr;)
        if (std::find(before.begin(), before.end(), w) == before.end()) return w;
    return nullptr;
}

void CloseAndWait(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    PostMessageW(window, WM_CLOSE, 0, 0);
    if (process) {
        WaitForSingleObject(process, e2e::kDefaultTimeoutMs);
        CloseHandle(process);
    }
}

TextFileAssociation::TextFileAssociation() {
    DWORD disposition = 0;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, L".txt", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_, &disposition))
        return;
    created_ = disposition == REG_CREATED_NEW_KEY;
    if (created_) RegSetValueExW(key_, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(L"txtfile"), 16);
}

TextFileAssociation::~TextFileAssociation() {
    if (key_) RegCloseKey(key_);
    if (created_) RegDeleteKeyW(HKEY_CLASSES_ROOT, L".txt");
}
