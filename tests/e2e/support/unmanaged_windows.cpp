#include "unmanaged_windows.h"

#include <windows.h>

namespace {

std::wstring KeyOf(const std::wstring& program) { return L"Software\\Wine\\AppDefaults\\" + program; }

}  // namespace

UnmanagedWindows::UnmanagedWindows(std::vector<std::wstring> programs) {
    for (const std::wstring& program : programs) {
        HKEY existing = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, KeyOf(program).c_str(), 0, KEY_READ, &existing) == ERROR_SUCCESS) {
            RegCloseKey(existing);
            continue;  // someone's own settings for it: left alone
        }
        HKEY driver = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, (KeyOf(program) + L"\\X11 Driver").c_str(), 0, nullptr, 0, KEY_WRITE,
                            nullptr, &driver, nullptr) != ERROR_SUCCESS)
            continue;
        RegSetValueExW(driver, L"Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"N"), 2 * sizeof(wchar_t));
        RegCloseKey(driver);
        created_.push_back(program);
    }
}

UnmanagedWindows::~UnmanagedWindows() {
    for (const std::wstring& program : created_) {
        RegDeleteKeyW(HKEY_CURRENT_USER, (KeyOf(program) + L"\\X11 Driver").c_str());
        RegDeleteKeyW(HKEY_CURRENT_USER, KeyOf(program).c_str());
    }
}
