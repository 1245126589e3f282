#include "settings/settings_file.h"

#include <windows.h>

#include "ground/ansi_text.h"
#include "ground/own_program_file.h"
#include "ground/sibling_paths.h"
#include "settings/logon_name.h"
#include "settings/settings_keys.h"
#include "settings/unchanged_keys.h"

namespace {

std::wstring KeyName(const char* key) { return std::wstring(key, key + lstrlenA(key)); }

// Room for the nineteen keys beside the longest list and rules a section holds.
constexpr DWORD kSectionReadCapacity = 65536;

}  // namespace

std::wstring GetIniPath() { return SiblingPath(OwnProgramFile(), L".INI"); }

// The wide profile functions keep an existing file's encoding and create a missing
// one in the ANSI code page, so the file reads and writes as the ANSI ones left it;
// the section, widened from that code page, names the same bytes.
void LoadSettingsFrom(const std::wstring& path, const std::string& section, StyleSettings& settings) {
    const std::wstring wideSection = FromAnsi(section);
    for (const SettingsKey& key : kSettingsKeys) {
        settings.*key.field =
            static_cast<int32_t>(GetPrivateProfileIntW(wideSection.c_str(), KeyName(key.key).c_str(), 0, path.c_str()));
    }
}

// Each key the section does not already hold as written here; a section too long to
// read whole is written whole.
bool SaveSettingsTo(const std::wstring& path, const std::string& section, const StyleSettings& settings) {
    const std::wstring wideSection = FromAnsi(section);
    std::wstring held(kSectionReadCapacity, L'\0');
    DWORD length = GetPrivateProfileSectionW(wideSection.c_str(), &held[0], kSectionReadCapacity, path.c_str());
    if (length >= kSectionReadCapacity - 2) length = 0;
    bool taken = true;
    for (const SettingsKey& key : kSettingsKeys) {
        if (SectionHolds(held.data(), length, key, settings)) continue;
        if (!WritePrivateProfileStringW(wideSection.c_str(), KeyName(key.key).c_str(),
                                        KeyValueText(key, settings).c_str(), path.c_str()))
            taken = false;
    }
    return taken;
}

void LoadSettings(StyleSettings& settings) { LoadSettingsFrom(GetIniPath(), GetLogonName(), settings); }

bool SaveSettings(const StyleSettings& settings) { return SaveSettingsTo(GetIniPath(), GetLogonName(), settings); }
