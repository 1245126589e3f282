// The processes a given process has started, as the system lists them.
#pragma once

#include <windows.h>

#include <vector>

namespace e2e {

// The ids of the running processes started by `parentId` whose program file is
// named `exeName` (compared without case); the list holds them after the parent
// itself has ended.
std::vector<DWORD> childProcesses(DWORD parentId, const wchar_t* exeName);

// Every thread of process `processId` suspended; false when one could not be.
bool suspendProcess(DWORD processId);

}  // namespace e2e
