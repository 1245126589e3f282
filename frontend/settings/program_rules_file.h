// The program rules, kept in the user's section of the settings file under
// ProgramRules (common/program_rules.h has the format). Only the rules' editor writes
// the key, so the files of users who never use it stay as they were.
#pragma once

#include <string>

constexpr wchar_t kProgramRulesKey[] = L"ProgramRules";

// The value as the engines take it: cut at the last whole entry within the capacity.
// A missing key is no rules.
std::wstring LoadProgramRules();
// An empty value removes the key; false when the file could not be written.
bool SaveProgramRules(const std::wstring& value);

// The same on a given file and section.
std::wstring LoadProgramRulesFrom(const std::wstring& path, const std::wstring& section);
bool SaveProgramRulesTo(const std::wstring& path, const std::wstring& section, const std::wstring& value);
