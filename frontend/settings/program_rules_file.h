// The program rules, kept in the user's section of the settings file under
// ProgramRules (common/program_rules.h has the format). Only the rules' editor writes
// the key, so the files of users who never use it stay as they were.
#pragma once

#include <string>

constexpr wchar_t kProgramRulesKey[] = L"ProgramRules";

struct StoredProgramRules {
    std::wstring value;  // as the engines take it: cut at the last whole entry within the capacity
    bool cut;            // the file's value is longer than the capacity: what follows is left out
};

// A missing key is no rules.
StoredProgramRules LoadStoredProgramRules();
// The value alone.
std::wstring LoadProgramRules();
// An empty value removes the key; false when the file could not be written.
bool SaveProgramRules(const std::wstring& value);

// The same on a given file and section.
StoredProgramRules LoadStoredProgramRulesFrom(const std::wstring& path, const std::wstring& section);
std::wstring LoadProgramRulesFrom(const std::wstring& path, const std::wstring& section);
bool SaveProgramRulesTo(const std::wstring& path, const std::wstring& section, const std::wstring& value);
