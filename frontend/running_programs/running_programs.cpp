#include "running_programs/running_programs.h"

#include <windows.h>
#include <tlhelp32.h>

#include <map>

#include "ground/process_files.h"

std::map<DWORD, std::wstring> ProgramFilesByProcess() {
    std::map<DWORD, std::wstring> files;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return files;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
        files[entry.th32ProcessID] = entry.szExeFile;
    CloseHandle(snapshot);
    return files;
}

namespace {

// The program file's whole path, or `file` (the name alone) where the system does not
// tell it: a rule is then checked against the name, and a pattern with a folder
// matches nothing.
std::wstring ImagePath(DWORD processId, const std::wstring& file) {
    const std::wstring path = ProcessProgramPath(processId);
    return path.empty() ? file : path;
}

struct Collection {
    std::map<DWORD, std::wstring> files;
    std::map<DWORD, std::wstring> paths;  // of the processes met so far
    std::vector<RunningProgram> windows;
};

const std::wstring& PathOf(Collection& collection, DWORD processId, const std::wstring& file) {
    auto path = collection.paths.find(processId);
    if (path == collection.paths.end()) path = collection.paths.emplace(processId, ImagePath(processId, file)).first;
    return path->second;
}

BOOL CALLBACK Collect(HWND window, LPARAM param) {
    Collection& collection = *reinterpret_cast<Collection*>(param);
    if (!IsWindowVisible(window)) return TRUE;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId()) return TRUE;
    const auto file = collection.files.find(process);
    if (file == collection.files.end()) return TRUE;
    wchar_t title[256];
    const int length = GetWindowTextW(window, title, 256);
    collection.windows.push_back(RunningProgram{std::wstring(title, static_cast<size_t>(length)), file->second,
                                                PathOf(collection, process, file->second)});
    return TRUE;
}

}  // namespace

std::wstring ProgramPathOf(DWORD processId, const std::wstring& file) { return ImagePath(processId, file); }

std::vector<RunningProgram> RunningPrograms() {
    Collection collection{ProgramFilesByProcess(), {}, {}};
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&collection));
    return ProgramChoices(collection.windows);
}
