// A fresh temporary folder for one test, removed with its files afterwards.
#pragma once

#include <windows.h>

#include <string>

class TestFolder {
public:
    explicit TestFolder(const wchar_t* name) {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        path_ = std::wstring(temp) + name + L"-" + std::to_wstring(GetCurrentProcessId());
        Remove();
        CreateDirectoryW(path_.c_str(), nullptr);
    }
    ~TestFolder() { Remove(); }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::wstring& path() const { return path_; }
    std::wstring operator/(const std::wstring& file) const { return path_ + L"\\" + file; }

private:
    void Remove() {
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((path_ + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = found.cFileName;
                const std::wstring entry = path_ + L"\\" + name;
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                    if (name != L"." && name != L"..") RemoveDirectoryW(entry.c_str());  // an empty one a test made
                } else {
                    SetFileAttributesW(entry.c_str(), FILE_ATTRIBUTE_NORMAL);
                    DeleteFileW(entry.c_str());
                }
            } while (FindNextFileW(search, &found));
            FindClose(search);
        }
        RemoveDirectoryW(path_.c_str());
    }

    std::wstring path_;
};

// The folder of the running test program, with a trailing backslash.
inline std::wstring ProgramFolder() {
    wchar_t path[MAX_PATH];
    std::wstring folder(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
    return folder.erase(folder.find_last_of(L'\\') + 1);
}
