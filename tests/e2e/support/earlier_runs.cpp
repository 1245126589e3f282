#include "earlier_runs.h"

#include <windows.h>

void RemoveEarlierRunFolders(const std::wstring& prefix) {
    wchar_t temp[MAX_PATH];
    const std::wstring root(temp, GetTempPathW(MAX_PATH, temp));
    WIN32_FIND_DATAW folder;
    HANDLE folders = FindFirstFileW((root + prefix + L"*").c_str(), &folder);
    if (folders == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring path = root + folder.cFileName;
        WIN32_FIND_DATAW file;
        HANDLE files = FindFirstFileW((path + L"\\*").c_str(), &file);
        if (files != INVALID_HANDLE_VALUE) {
            do {
                if (!(file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                    DeleteFileW((path + L"\\" + file.cFileName).c_str());
            } while (FindNextFileW(files, &file));
            FindClose(files);
        }
        RemoveDirectoryW(path.c_str());
    } while (FindNextFileW(folders, &folder));
    FindClose(folders);
}
