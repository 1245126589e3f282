// The settings file made unwritable while a test's program runs.
#pragma once

#include <windows.h>

#include "lifecycle_fixture.h"

// The settings file made unwritable while the program runs, as another program or the
// user might, and put back at the end. A read-only file would not do: Wine run as root
// writes it all the same.
class UnwritableSettingsFile {
public:
    enum Kind { HeldWithoutSharing, FolderInItsPlace };
    explicit UnwritableSettingsFile(Kind kind) {
        if (kind == HeldWithoutSharing) {
            held_ = CreateFileW(IniPath().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        } else {
            DeleteFileW(IniPath().c_str());
            folder_ = CreateDirectoryW(IniPath().c_str(), nullptr) != FALSE;
        }
    }
    ~UnwritableSettingsFile() {
        if (held_ != INVALID_HANDLE_VALUE) CloseHandle(held_);
        if (folder_) RemoveDirectoryW(IniPath().c_str());
    }
    UnwritableSettingsFile(const UnwritableSettingsFile&) = delete;
    UnwritableSettingsFile& operator=(const UnwritableSettingsFile&) = delete;

    bool made() const { return held_ != INVALID_HANDLE_VALUE || folder_; }

private:
    HANDLE held_ = INVALID_HANDLE_VALUE;
    bool folder_ = false;
};
