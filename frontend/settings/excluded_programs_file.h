// The excluded programs, kept in the user's section of the settings file under
// ExcludedPrograms (excluded_programs_value.h has the format). Only the editor writes the key,
// so the files of users who never use it stay as they were.
#pragma once

#include <string>
#include <vector>

constexpr wchar_t kExcludedProgramsKey[] = L"ExcludedPrograms";

struct StoredExcludedPrograms {
    std::vector<std::wstring> entries;
    bool cut;  // the value is longer than kExcludedProgramsCapacity: what follows is left out
};

// A missing or empty key leaves nothing out.
StoredExcludedPrograms LoadExcludedPrograms();
// No entries remove the key. False when the file was not written.
bool SaveExcludedPrograms(const std::vector<std::wstring>& entries);

// The same on a given file and section.
StoredExcludedPrograms LoadExcludedProgramsFrom(const std::wstring& path, const std::wstring& section);
bool SaveExcludedProgramsTo(const std::wstring& path, const std::wstring& section,
                            const std::vector<std::wstring>& entries);

// Whether the settings file's code page (the system's ANSI one) holds every character
// of `entry` as it is, not replaced by a look-alike or the default character.
bool FitsSettingsCodePage(const std::wstring& entry);
