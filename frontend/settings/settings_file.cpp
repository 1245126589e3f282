#include "settings/settings_file.h"

#include <windows.h>

#include "app/ansi_text.h"
#include "app/own_program_file.h"
#include "app/program_path.h"
#include "settings/logon_name.h"
#include "settings/settings_keys.h"

// Split in UTF-16: a double-byte ANSI name may hold 0x5C as a trail byte.
std::string GetIniPath() {
    return ToAnsi(SiblingPath(OwnProgramFile(), L".INI"));
}

bool FileExists(const std::string& path) {
    if (path.find_first_not_of(' ') == std::string::npos) return false;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    const DWORD notOrdinary = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    bool exists = false;
    do {
        exists = (found.dwFileAttributes & notOrdinary) == 0;
    } while (!exists && FindNextFileA(search, &found));
    FindClose(search);
    return exists;
}

void LoadSettingsFrom(const std::string& path, const std::string& section, StyleSettings& settings) {
    for (const SettingsKey& key : kSettingsKeys) {
        settings.*key.field =
            static_cast<int32_t>(GetPrivateProfileIntA(section.c_str(), key.key, 0, path.c_str()));
    }
}

void SaveSettingsTo(const std::string& path, const std::string& section, const StyleSettings& settings) {
    for (const SettingsKey& key : kSettingsKeys) {
        const std::string value = std::to_string(settings.*key.field);
        WritePrivateProfileStringA(section.c_str(), key.key, value.c_str(), path.c_str());
    }
}

void LoadSettings(StyleSettings& settings) { LoadSettingsFrom(GetIniPath(), GetLogonName(), settings); }

void SaveSettings(const StyleSettings& settings) { SaveSettingsTo(GetIniPath(), GetLogonName(), settings); }
