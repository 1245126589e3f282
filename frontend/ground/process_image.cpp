#include "ground/process_image.h"

#include "ground/own_program_file.h"

namespace {

// The system's longest path, and its zero.
constexpr DWORD kPathRoom = 32768;
constexpr DWORD kQueryLimitedInformation = 0x1000;  // PROCESS_QUERY_LIMITED_INFORMATION, Vista on

using QueryImageName = BOOL(WINAPI*)(HANDLE process, DWORD flags, LPWSTR name, PDWORD size);
using ModuleFileName = DWORD(WINAPI*)(HANDLE process, HMODULE module, LPWSTR name, DWORD size);

template <typename Function>
Function Bound(HMODULE library, const char* name) {
    return library == nullptr ? nullptr
                              : reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

// PSAPI.DLL from the system folder by full path, as every library the program loads.
ModuleFileName XpModuleFileName() {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    return Bound<ModuleFileName>(LoadLibraryW((std::wstring(folder, length) + L"\\psapi.dll").c_str()),
                                 "GetModuleFileNameExW");
}

std::wstring ReadImageName(DWORD processId) {
    static const QueryImageName query =
        Bound<QueryImageName>(GetModuleHandleW(L"kernel32.dll"), "QueryFullProcessImageNameW");
    std::wstring path(kPathRoom, L'\0');
    if (query != nullptr) {
        HANDLE process = OpenProcess(kQueryLimitedInformation, FALSE, processId);
        if (process == nullptr) return std::wstring();
        DWORD size = kPathRoom;
        const bool read = query(process, 0, &path[0], &size) != FALSE;
        CloseHandle(process);
        return read ? path.substr(0, size) : std::wstring();
    }
    static const ModuleFileName moduleFileName = XpModuleFileName();
    if (moduleFileName == nullptr) return std::wstring();
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    if (process == nullptr) return std::wstring();
    const DWORD size = moduleFileName(process, nullptr, &path[0], kPathRoom);
    CloseHandle(process);
    return path.substr(0, size);
}

std::wstring LongForm(std::wstring path) {
    if (path.compare(0, 8, L"\\\\?\\UNC\\") == 0) path = L"\\\\" + path.substr(8);
    else if (path.compare(0, 4, L"\\\\?\\") == 0) path = path.substr(4);
    if (path.find(L'~') == std::wstring::npos) return path;
    std::wstring full(kPathRoom, L'\0');
    const DWORD length = GetLongPathNameW(path.c_str(), &full[0], kPathRoom);
    return length > 0 && length < kPathRoom ? full.substr(0, length) : path;
}

}  // namespace

std::wstring ProcessImageFile(DWORD processId) {
    const std::wstring path = ReadImageName(processId);
    return path.empty() ? path : LongForm(path);
}

std::wstring OwnImageFile() { return LongForm(OwnProgramFile()); }
