// VERSION.dll, loaded at run time from the system folder by full path. It is not one
// of the libraries Windows always takes from there (the known DLLs), so as a static
// import a copy in the program's folder would be loaded in its place.
#pragma once

#include <windows.h>

struct VersionLibrary {
    DWORD(WINAPI* infoSize)(LPCWSTR file, LPDWORD handle);
    BOOL(WINAPI* info)(LPCWSTR file, DWORD handle, DWORD size, LPVOID data);
    BOOL(WINAPI* queryValue)(LPCVOID block, LPCWSTR subBlock, LPVOID* value, PUINT length);
};

// Bound at the first call and kept; every member is null when the library or one of
// its functions is missing.
const VersionLibrary& Version();
