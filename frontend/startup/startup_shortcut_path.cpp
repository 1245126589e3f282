#include "startup/startup_shortcut_path.h"

namespace {

wchar_t FoldAscii(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

}  // namespace

std::wstring StartupShortcutPath(const std::wstring& startupFolder) {
    std::wstring path = startupFolder;
    if (!path.empty() && path.back() != L'\\') path += L'\\';
    return path + kStartupShortcutName;
}

bool SameFilePath(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    }
    return true;
}
