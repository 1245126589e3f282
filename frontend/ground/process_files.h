// Another process's program file and modules by their whole paths (up to the 32,767
// characters the system allows), where the process list and the module snapshot hold
// 259 at most.
#pragma once

#include <windows.h>

#include <string>

// How the program file's path is read: QueryFullProcessImageNameW from Vista on,
// GetModuleFileNameExW on XP, which lacks it.
enum class ImagePathCall { FullProcessImageName, ModuleFileNameEx };

// The program file of `processId` in the engine's form (ground/engine_path_form.h),
// read by the newest call the system has; empty when it cannot be read.
std::wstring ProcessProgramPath(DWORD processId);
// The same by a given call; empty where the system lacks it.
std::wstring ProcessProgramPathBy(ImagePathCall call, DWORD processId);
// This program's own file in the same form, to be compared with another process's.
std::wstring OwnProgramPath();

struct ModulePresence {
    bool read;    // the process's modules could be listed
    bool loaded;  // `modulePath` is one of them, compared whole, case aside
};
// Whether the module at `modulePath` is loaded in `processId`: the module snapshot
// names the candidates by file name, and each one's whole path is read from the process.
ModulePresence ModuleLoadedIn(DWORD processId, const std::wstring& modulePath);
