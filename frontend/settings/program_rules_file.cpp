#include "settings/program_rules_file.h"

#include <windows.h>

#include "common/list_cut.h"
#include "common/program_rules.h"
#include "ground/ansi_text.h"
#include "settings/logon_name.h"
#include "settings/settings_file.h"

// One character past the capacity tells a value that is longer, which is then cut at
// a separator within it.
StoredProgramRules LoadStoredProgramRulesFrom(const std::wstring& path, const std::wstring& section) {
    std::wstring value(kProgramRulesCapacity + 2, L'\0');
    value.resize(GetPrivateProfileStringW(section.c_str(), kProgramRulesKey, L"", &value[0],
                                          static_cast<DWORD>(value.size()), path.c_str()));
    const bool cut = value.size() > static_cast<size_t>(kProgramRulesCapacity);
    value.resize(WholeEntriesLength(value.data(), value.size()));
    return StoredProgramRules{value, cut};
}

std::wstring LoadProgramRulesFrom(const std::wstring& path, const std::wstring& section) {
    return LoadStoredProgramRulesFrom(path, section).value;
}

bool SaveProgramRulesTo(const std::wstring& path, const std::wstring& section, const std::wstring& value) {
    return WritePrivateProfileStringW(section.c_str(), kProgramRulesKey, value.empty() ? nullptr : value.c_str(),
                                      path.c_str()) != 0;
}

StoredProgramRules LoadStoredProgramRules() {
    return LoadStoredProgramRulesFrom(GetIniPath(), FromAnsi(GetLogonName()));
}

std::wstring LoadProgramRules() { return LoadStoredProgramRules().value; }

bool SaveProgramRules(const std::wstring& value) {
    return SaveProgramRulesTo(GetIniPath(), FromAnsi(GetLogonName()), value);
}
