// The engine's functions as the front end calls them. ZARVO.dll is bound by name at
// the first call of any of them, from the program's own folder only: the wider DLL
// search order would let a stray ZARVO.dll be injected into every process. On 64-bit
// Windows each call also goes to the 64-bit host beside the program (host_link.h);
// a missing host or ZARVO64.dll goes unreported. Each call is the export of the same
// job (InstallHooks is ZARVOSetHook, SendSettings ZARVOSetData, RemoveHooks
// ZARVOUnsetHook, SendExcludedPrograms ZARVOSetExcludedPrograms, SendProgramRules
// ZARVOSetProgramRules). The program calls them on its engine thread (engine_thread.h);
// InstallHooks and RemoveHooks go on to the hooking thread (hook_thread.h) and return
// once it is done.
#pragma once

#include <windows.h>

#include <string>

#include "common/engine_binding.h"

namespace engine_calls {

// Binds the engine at the start, on the UI thread, before the engine thread runs: a
// failed bind ends the program with a message box naming what is missing, before any
// hook is installed or the tray icon is added.
void BindOrEnd();

// The exports' results are not passed on: the engine answers 0 whatever it did.
void InstallHooks(const StyleSettings* settings);
void SendSettings(const StyleSettings* settings);
void RemoveHooks();
// The excluded programs, entries joined by '|'; before InstallHooks at start, so that
// the hooks never act in them.
void SendExcludedPrograms(const wchar_t* list);
// The program rules (program_rules.h), after the excluded programs at start.
void SendProgramRules(const wchar_t* rules);

// Whether the 64-bit host runs and has announced itself, for the status window.
bool HostRunning();
// For the status window: whether the host finds ZARVO64.dll loaded in a 64-bit process
// (host_channel.h's kEngineQuery answers).
uintptr_t HostEngineLoadedIn(DWORD processId);

// The seam under the calls above.

enum class BindFailure { None, Library, Function };

struct BindResult {
    BindFailure failure;
    std::wstring missing;  // the library path or the function name
    HMODULE module;
    EngineProcs procs;
};

// The program's folder, a backslash and "ZARVO.dll".
std::wstring EnginePath();

// Loads the library at that full path and looks up all five functions; on failure
// nothing stays loaded.
BindResult Bind(const std::wstring& libraryPath);

// The text of the message box that ends a failed start.
std::wstring BindFailureText(const BindResult& result, const std::wstring& libraryPath);

}  // namespace engine_calls
