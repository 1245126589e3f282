// The settings file: one section per logon user in the INI file next to the program.
#pragma once

#include <string>

#include "zarvo.h"

// Paths are wide from end to end: a folder whose name the ANSI code page cannot
// hold still names the program's own files.
std::wstring GetIniPath();
// An ordinary file (not a folder, not hidden or system) at exactly this path; the
// path is no search pattern, so '?' and '*' match nothing.
bool FileExists(const std::wstring& path);
void LoadSettings(StyleSettings& settings);
void SaveSettings(const StyleSettings& settings);

// The same on a given file and section; the section is in the ANSI code page, as
// the logon name comes.
void LoadSettingsFrom(const std::wstring& path, const std::string& section, StyleSettings& settings);
void SaveSettingsTo(const std::wstring& path, const std::string& section, const StyleSettings& settings);
