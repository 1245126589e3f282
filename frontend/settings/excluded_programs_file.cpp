#include "settings/excluded_programs_file.h"

#include <windows.h>

#include "ground/ansi_text.h"
#include "settings/excluded_programs_value.h"
#include "settings/logon_name.h"
#include "settings/settings_file.h"

// One character past the capacity, and its zero: the character there says whether
// the value is longer and whether the entry at the limit ends there.
StoredExcludedPrograms LoadExcludedProgramsFrom(const std::wstring& path, const std::wstring& section) {
    std::wstring value(kExcludedProgramsCapacity + 2, L'\0');
    value.resize(GetPrivateProfileStringW(section.c_str(), kExcludedProgramsKey, L"", &value[0],
                                          static_cast<DWORD>(value.size()), path.c_str()));
    return StoredExcludedPrograms{SplitExcludedValue(value), value.size() > kExcludedProgramsCapacity};
}

bool SaveExcludedProgramsTo(const std::wstring& path, const std::wstring& section,
                            const std::vector<std::wstring>& entries) {
    const std::wstring value = JoinExcludedValue(entries);
    return WritePrivateProfileStringW(section.c_str(), kExcludedProgramsKey, value.empty() ? nullptr : value.c_str(),
                                      path.c_str()) != FALSE;
}

StoredExcludedPrograms LoadExcludedPrograms() {
    return LoadExcludedProgramsFrom(GetIniPath(), FromAnsi(GetLogonName()));
}

bool SaveExcludedPrograms(const std::vector<std::wstring>& entries) {
    return SaveExcludedProgramsTo(GetIniPath(), FromAnsi(GetLogonName()), entries);
}

// A UTF-8 code page holds every character, and refuses to report a default one.
bool FitsSettingsCodePage(const std::wstring& entry) {
    if (GetACP() == CP_UTF8) return true;
    BOOL usedDefault = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, entry.c_str(), static_cast<int>(entry.size()),
                                         nullptr, 0, nullptr, &usedDefault);
    return (size > 0 || entry.empty()) && !usedDefault;
}
