#include "app/program_path.h"

std::wstring SiblingPath(const std::wstring& modulePath, const std::wstring& extension) {
    const std::size_t slash = modulePath.find_last_of(L'\\');
    std::wstring folder;
    std::wstring name = modulePath;
    if (slash != std::wstring::npos) {
        folder = modulePath.substr(0, slash);
        name = modulePath.substr(slash + 1);
        // A drive root keeps its backslash, as the system names that folder.
        if (folder.size() == 2 && folder[1] == L':') folder += L'\\';
    }
    const std::size_t dot = name.find_last_of(L'.');
    if (dot != std::wstring::npos) name.erase(dot);
    return folder + L'\\' + name + extension;
}
