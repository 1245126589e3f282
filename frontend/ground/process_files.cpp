#include "ground/process_files.h"

#include <tlhelp32.h>

#include "common/local_drive.h"
#include "ground/engine_case.h"
#include "ground/engine_path_form.h"
#include "ground/own_program_file.h"

namespace {

constexpr DWORD kPathCapacity = 32768;
// PROCESS_QUERY_LIMITED_INFORMATION: from Vista on, and enough for the image's name.
constexpr DWORD kQueryLimitedInformation = 0x1000;

using QueryImageName = BOOL(WINAPI*)(HANDLE process, DWORD flags, LPWSTR name, PDWORD size);
using ModuleFileName = DWORD(WINAPI*)(HANDLE process, HMODULE module, LPWSTR name, DWORD size);

// Looked up at run time: XP has no such function, and TOLVANI starts there.
QueryImageName ImageNameQuery() {
    return reinterpret_cast<QueryImageName>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "QueryFullProcessImageNameW")));
}

// PSAPI.dll, loaded from the system folder by full path: it is no known DLL on XP, so a
// copy beside TOLVANI would be taken in its place. Bound once, at the first call.
ModuleFileName ModuleFileNameCall() {
    static const ModuleFileName bound = [] {
        wchar_t folder[MAX_PATH];
        const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
        if (length == 0 || length >= MAX_PATH) return ModuleFileName{};
        HMODULE library = LoadLibraryW((std::wstring(folder, length) + L"\\psapi.dll").c_str());
        if (library == nullptr) return ModuleFileName{};
        return reinterpret_cast<ModuleFileName>(
            reinterpret_cast<void (*)()>(GetProcAddress(library, "GetModuleFileNameExW")));
    }();
    return bound;
}

std::wstring LongForm(const std::wstring& path) {
    std::wstring expanded(kPathCapacity, L'\0');
    const DWORD length = GetLongPathNameW(path.c_str(), &expanded[0], kPathCapacity);
    return length != 0 && length < kPathCapacity ? expanded.substr(0, length) : std::wstring();
}

const PathFormCalls kSystemPathCalls = {IsLocalDrive, LongForm};

std::wstring ReadImagePath(ImagePathCall call, DWORD processId) {
    const QueryImageName query = ImageNameQuery();
    const ModuleFileName moduleFileName = ModuleFileNameCall();
    const bool byQuery = call == ImagePathCall::FullProcessImageName;
    if (byQuery ? query == nullptr : moduleFileName == nullptr) return std::wstring();
    HANDLE process =
        OpenProcess(byQuery ? kQueryLimitedInformation : PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    if (process == nullptr) return std::wstring();
    std::wstring path(kPathCapacity, L'\0');
    DWORD length = kPathCapacity;
    if (byQuery) {
        if (!query(process, 0, &path[0], &length)) length = 0;
    } else {
        length = moduleFileName(process, nullptr, &path[0], kPathCapacity);
    }
    CloseHandle(process);
    path.resize(length < kPathCapacity ? length : 0);
    return path;
}

}  // namespace

std::wstring ProcessProgramPathBy(ImagePathCall call, DWORD processId) {
    const std::wstring read = ReadImagePath(call, processId);
    return read.empty() ? read : InTheEnginesForm(read, kSystemPathCalls);
}

std::wstring ProcessProgramPath(DWORD processId) {
    const bool hasQuery = ImageNameQuery() != nullptr;
    return ProcessProgramPathBy(hasQuery ? ImagePathCall::FullProcessImageName : ImagePathCall::ModuleFileNameEx,
                                processId);
}

std::wstring OwnProgramPath() { return InTheEnginesForm(OwnProgramFile(), kSystemPathCalls); }

ModulePresence ModuleLoadedIn(DWORD processId, const std::wstring& modulePath) {
    ModulePresence presence{false, false};
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId);
    if (snapshot == INVALID_HANDLE_VALUE) return presence;
    const std::wstring wanted = FoldedAsTheEngineFolds(modulePath);
    const std::wstring wantedName = wanted.substr(wanted.find_last_of(L'\\') + 1);
    const ModuleFileName moduleFileName = ModuleFileNameCall();
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    std::wstring path(kPathCapacity, L'\0');
    MODULEENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Module32FirstW(snapshot, &entry); more && !presence.loaded;
         more = Module32NextW(snapshot, &entry)) {
        presence.read = true;
        if (FoldedAsTheEngineFolds(entry.szModule) != wantedName) continue;
        const DWORD length = process != nullptr && moduleFileName != nullptr
                                 ? moduleFileName(process, entry.hModule, &path[0], kPathCapacity)
                                 : 0;
        const std::wstring whole = length != 0 && length < kPathCapacity ? path.substr(0, length) : entry.szExePath;
        presence.loaded = FoldedAsTheEngineFolds(whole) == wanted;
    }
    if (process != nullptr) CloseHandle(process);
    CloseHandle(snapshot);
    return presence;
}
