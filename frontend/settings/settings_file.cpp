#include "settings/settings_file.h"

#include <windows.h>

#include "ground/ansi_text.h"
#include "ground/own_program_file.h"
#include "ground/program_path.h"
#include "settings/logon_name.h"
#include "settings/settings_keys.h"

namespace {

std::wstring KeyName(const char* key) { return std::wstring(key, key + lstrlenA(key)); }

}  // namespace

std::wstring GetIniPath() { return SiblingPath(OwnProgramFile(), L".INI"); }

// The wide profile functions keep an existing file's encoding and create a missing
// one in the ANSI code page, so the file reads and writes as the ANSI ones left it;
// the section, widened from that code page, names the same bytes.
void LoadSettingsFrom(const std::wstring& path, const std::string& section, StyleSettings& settings) {
    const std::wstring wideSection = FromAnsi(section);
    for (const SettingsKey& key : kSettingsKeys) {
        settings.*key.field = static_cast<int32_t>(
            GetPrivateProfileIntW(wideSection.c_str(), KeyName(key.key).c_str(), 0, path.c_str()));
    }
}

void SaveSettingsTo(const std::wstring& path, const std::string& section, const StyleSettings& settings) {
    const std::wstring wideSection = FromAnsi(section);
    for (const SettingsKey& key : kSettingsKeys) {
        const std::wstring value = std::to_wstring(settings.*key.field);
        WritePrivateProfileStringW(wideSection.c_str(), KeyName(key.key).c_str(), value.c_str(), path.c_str());
    }
}

void LoadSettings(StyleSettings& settings) { LoadSettingsFrom(GetIniPath(), GetLogonName(), settings); }

void SaveSettings(const StyleSettings& settings) { SaveSettingsTo(GetIniPath(), GetLogonName(), settings); }
