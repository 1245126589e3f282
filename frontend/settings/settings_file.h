// The settings file: one section per logon user in the INI file next to the program.
#pragma once

#include <string>

#include "zarvo.h"

std::string GetIniPath();
bool FileExists(const std::string& path);
void LoadSettings(StyleSettings& settings);
void SaveSettings(const StyleSettings& settings);

// The same on a given file and section.
void LoadSettingsFrom(const std::string& path, const std::string& section, StyleSettings& settings);
void SaveSettingsTo(const std::string& path, const std::string& section, const StyleSettings& settings);
