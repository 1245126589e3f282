#include "engine_presence.h"

#include <tlhelp32.h>

#include "common/host_channel.h"

namespace {

using ModuleFileName = DWORD(WINAPI*)(HANDLE process, HMODULE module, LPWSTR name, DWORD size);

// PSAPI.dll from the system folder by full path, looked up at the first question: it is
// no known DLL on XP, so a copy beside the host would be taken in its place.
ModuleFileName ModuleFileNameCall() {
    static bool looked = false;
    static ModuleFileName bound = nullptr;
    if (looked) return bound;
    looked = true;
    wchar_t path[MAX_PATH + 16];
    const UINT length = GetSystemDirectoryW(path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    lstrcpyW(path + length, L"\\psapi.dll");
    HMODULE library = LoadLibraryW(path);
    if (library != nullptr)
        bound = reinterpret_cast<ModuleFileName>(
            reinterpret_cast<void (*)()>(GetProcAddress(library, "GetModuleFileNameExW")));
    return bound;
}

// The longest path the system knows: the module snapshot holds 259 characters, and a
// deep folder's engine would not be found by them.
wchar_t g_modulePath[32768];

const wchar_t* FileNameOf(const wchar_t* path) {
    const wchar_t* name = path;
    for (const wchar_t* c = path; *c != L'\0'; ++c) {
        if (*c == L'\\') name = c + 1;
    }
    return name;
}

// The module's whole path read from the process, or the snapshot's where it cannot be.
const wchar_t* WholePath(HANDLE process, const MODULEENTRY32W& module) {
    const ModuleFileName moduleFileName = ModuleFileNameCall();
    if (process == nullptr || moduleFileName == nullptr) return module.szExePath;
    const DWORD length = moduleFileName(process, module.hModule, g_modulePath, ARRAYSIZE(g_modulePath));
    return length != 0 && length < ARRAYSIZE(g_modulePath) ? g_modulePath : module.szExePath;
}

}  // namespace

// By whole path, case aside: a ZARVO64.dll from another folder is not this host's
// engine. Only the modules of the engine's file name are read in full.
uintptr_t EngineLoadedIn(DWORD processId, const wchar_t* enginePath) {
    if (enginePath == nullptr || processId == 0) return kEngineUnknown;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId);
    if (snapshot == INVALID_HANDLE_VALUE) return kEngineUnknown;
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    const wchar_t* engineName = FileNameOf(enginePath);
    MODULEENTRY32W module{};
    module.dwSize = sizeof module;
    uintptr_t answer = kEngineUnknown;
    for (BOOL more = Module32FirstW(snapshot, &module); more; more = Module32NextW(snapshot, &module)) {
        answer = kEngineNotLoaded;
        if (lstrcmpiW(module.szModule, engineName) == 0 && lstrcmpiW(WholePath(process, module), enginePath) == 0) {
            answer = kEngineLoaded;
            break;
        }
    }
    if (process != nullptr) CloseHandle(process);
    CloseHandle(snapshot);
    return answer;
}
