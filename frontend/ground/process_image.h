// The file a running process was started from, read from the process itself.
#pragma once

#include <windows.h>

#include <string>

// The whole path in its long form (`\\?\` dropped, short names expanded), as the
// program's own file reads: QueryFullProcessImageNameW where the system has it,
// GetModuleFileNameExW of PSAPI.DLL on XP, both bound at run time so the program still
// loads on XP. Empty when the process cannot be opened or read.
std::wstring ProcessImageFile(DWORD processId);

// The program's own file in the same form.
std::wstring OwnImageFile();
