// Whether a drive letter names one of this machine's own drives. The engine and TOLVANI
// ask it alike, so that both bring a program's path to the same form.
#pragma once

#include <windows.h>

// The drive type comes from this machine's own table of drives, also for a mapped one.
inline bool IsLocalDrive(wchar_t letter) {
    const wchar_t root[] = {letter, L':', L'\\', L'\0'};
    switch (GetDriveTypeW(root)) {
        case DRIVE_REMOVABLE:
        case DRIVE_FIXED:
        case DRIVE_CDROM:
        case DRIVE_RAMDISK: return true;
        default: return false;
    }
}
