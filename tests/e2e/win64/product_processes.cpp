#include "product_processes.h"

#include <tlhelp32.h>

namespace {

std::wstring ProgramFileOf(DWORD processId) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process) return L"";
    wchar_t path[MAX_PATH];
    DWORD length = MAX_PATH;
    const bool named = QueryFullProcessImageNameW(process, 0, path, &length) != FALSE;
    CloseHandle(process);
    return named ? std::wstring(path, length) : L"";
}

template <typename Match>
std::vector<DWORD> RunningProcesses(Match match) {
    std::vector<DWORD> found;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return found;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
        if (match(ProgramFileOf(entry.th32ProcessID))) found.push_back(entry.th32ProcessID);
    CloseHandle(snapshot);
    return found;
}

bool SameText(const std::wstring& a, const std::wstring& b) {
    return CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, a.c_str(), static_cast<int>(a.size()), b.c_str(),
                          static_cast<int>(b.size())) == CSTR_EQUAL;
}

}  // namespace

std::vector<DWORD> ProcessesStartedFrom(const std::wstring& folder) {
    const std::wstring prefix = folder + L"\\";
    return RunningProcesses([&](const std::wstring& file) {
        return file.size() > prefix.size() && SameText(file.substr(0, prefix.size()), prefix);
    });
}

std::vector<DWORD> ProcessesOf(const std::wstring& programFile) {
    return RunningProcesses([&](const std::wstring& file) { return SameText(file, programFile); });
}
