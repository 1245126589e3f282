#include "engine_presence.h"

#include <tlhelp32.h>

#include "host_channel.h"

// By full path, case aside: a ZARVO64.dll from another folder is not this host's engine.
uintptr_t EngineLoadedIn(DWORD processId, const wchar_t* enginePath) {
    if (enginePath == nullptr || processId == 0) return kEngineUnknown;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId);
    if (snapshot == INVALID_HANDLE_VALUE) return kEngineUnknown;
    MODULEENTRY32W module{};
    module.dwSize = sizeof module;
    uintptr_t answer = kEngineUnknown;
    for (BOOL more = Module32FirstW(snapshot, &module); more; more = Module32NextW(snapshot, &module)) {
        answer = kEngineNotLoaded;
        if (lstrcmpiW(module.szExePath, enginePath) == 0) {
            answer = kEngineLoaded;
            break;
        }
    }
    CloseHandle(snapshot);
    return answer;
}
