#include "ground/sibling_paths.h"

std::wstring FolderOf(const std::wstring& filePath) {
    const std::size_t slash = filePath.find_last_of(L'\\');
    if (slash == std::wstring::npos) return std::wstring();
    std::wstring folder = filePath.substr(0, slash);
    // A drive root keeps its backslash, as the system names that folder.
    if (folder.size() == 2 && folder[1] == L':') folder += L'\\';
    return folder;
}

std::wstring SiblingPath(const std::wstring& modulePath, const std::wstring& extension) {
    const std::size_t slash = modulePath.find_last_of(L'\\');
    std::wstring name = slash == std::wstring::npos ? modulePath : modulePath.substr(slash + 1);
    const std::size_t dot = name.find_last_of(L'.');
    if (dot != std::wstring::npos) name.erase(dot);
    return FolderOf(modulePath) + L'\\' + name + extension;
}
