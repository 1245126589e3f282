// A recording stand-in for ZARVO.dll: every call appends one line to ZARVO.LOG
// next to this DLL, opened and closed per call so a test can read it at any time.
// ZARVOSetData also keeps the host program's settings file as it stands at the call
// (ZARVOSetData.INI), so a test can tell whether the file was written before it,
// and runs the action a test in its host's process gave it (zarvo_double_hook.h).
#include <windows.h>

#include <cstdio>
#include <string>
#include <utility>

#include "zarvo.h"
#include "zarvo_double_hook.h"

namespace {

std::wstring ModulePath(HMODULE module) {
    wchar_t path[MAX_PATH];
    return std::wstring(path, GetModuleFileNameW(module, path, MAX_PATH));
}

std::wstring OwnFolder() {
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&OwnFolder), &self);
    std::wstring folder = ModulePath(self);
    return folder.erase(folder.find_last_of(L'\\') + 1);
}

ZarvoDoubleAction g_duringSetData = nullptr;
void* g_duringSetDataContext = nullptr;

std::wstring LogPath() { return OwnFolder() + L"ZARVO.LOG"; }

// The host program's path with ".INI" for its extension.
std::wstring HostSettingsPath() {
    std::wstring path = ModulePath(nullptr);
    return path.erase(path.find_last_of(L'.')) + L".INI";
}

void SnapshotHostSettings() {
    const std::wstring snapshot = OwnFolder() + L"ZARVOSetData.INI";
    if (!CopyFileW(HostSettingsPath().c_str(), snapshot.c_str(), FALSE)) DeleteFileW(snapshot.c_str());
}

void Append(std::string line) {
    line += '\n';
    HANDLE file = CreateFileW(LogPath().c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
}

void AppendRecord(const char* name, const StyleSettings* settings) {
    std::string line = name;
    if (!settings) {
        Append(line + " null");
        return;
    }
    const int32_t* fields = reinterpret_cast<const int32_t*>(settings);
    for (int i = 0; i < kStyleSettingsFieldCount; ++i) line += ' ' + std::to_string(fields[i]);
    Append(line);
}

}  // namespace

extern "C" {

int32_t ZARVO_CALL ZARVOSetData(const StyleSettings* settings) {
    SnapshotHostSettings();
    AppendRecord("ZARVOSetData", settings);
    // Taken before it runs: a host it re-enters may call ZARVOSetData again.
    if (ZarvoDoubleAction action = std::exchange(g_duringSetData, nullptr)) action(g_duringSetDataContext);
    return 0;
}

int32_t ZARVO_CALL ZARVOSetHook(const StyleSettings* settings) {
    AppendRecord("ZARVOSetHook", settings);
    return 0;
}

int32_t ZARVO_CALL ZARVOUnsetHook() {
    Append("ZARVOUnsetHook");
    return 0;
}

int32_t ZARVO_CALL ZARVOSetHeaderWidth(void* window, int32_t width) {
    Append("ZARVOSetHeaderWidth " + std::to_string(reinterpret_cast<uintptr_t>(window)) + ' ' +
           std::to_string(width));
    return 0;
}

void ZARVO_CALL ZarvoDoubleDuringNextSetData(ZarvoDoubleAction action, void* context) {
    g_duringSetData = action;
    g_duringSetDataContext = context;
}
}
