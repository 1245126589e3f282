#include "ground/file_exists.h"

#include <windows.h>

bool FileExists(const std::wstring& path) {
    if (path.find_first_not_of(L' ') == std::wstring::npos) return false;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    const DWORD notOrdinary = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    return (attributes & notOrdinary) == 0;
}
