#include "startup/startup_shortcut_path.h"

#include "common/ascii_case.h"

std::wstring StartupShortcutPath(const std::wstring& startupFolder) {
    std::wstring path = startupFolder;
    if (!path.empty() && path.back() != L'\\') path += L'\\';
    return path + kStartupShortcutName;
}

bool SameFilePath(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
    }
    return true;
}
