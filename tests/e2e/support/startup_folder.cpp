#include "startup_folder.h"

#include <windows.h>
#include <shlobj.h>

namespace e2e {

std::wstring StartupFolder() {
    wchar_t folder[MAX_PATH] = {};
    SHGetSpecialFolderPathW(nullptr, folder, CSIDL_STARTUP, TRUE);
    return folder;
}

std::wstring StartupShortcut() { return StartupFolder() + L"\\TOLVANI.lnk"; }

void StartupShortcutGuard::Remove() {
    const std::wstring path = StartupShortcut();
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!DeleteFileW(path.c_str())) RemoveDirectoryW(path.c_str());
}

}  // namespace e2e
