// The settings file: one section per logon user in the INI file next to the program.
#pragma once

#include <string>

#include "common/zarvo.h"

// Paths are wide from end to end: a folder whose name the ANSI code page cannot
// hold still names the program's own files.
std::wstring GetIniPath();
void LoadSettings(StyleSettings& settings);
// False when the file did not take a key it had to be given (a folder at its path,
// another program holding it, a read-only file).
bool SaveSettings(const StyleSettings& settings);

// The same on a given file and section; the section is in the ANSI code page, as
// the logon name comes.
void LoadSettingsFrom(const std::wstring& path, const std::string& section, StyleSettings& settings);
bool SaveSettingsTo(const std::wstring& path, const std::string& section, const StyleSettings& settings);
