// Where the shortcut that starts TOLVANI with Windows lies in the Startup folder, and
// whether one found there is this program's.
#pragma once

#include <string>

// Only a shortcut of this name counts; others in the folder are the user's own.
constexpr wchar_t kStartupShortcutName[] = L"TOLVANI.lnk";

std::wstring StartupShortcutPath(const std::wstring& startupFolder);

// File names compare as the file system compares them: a letter's case does not count.
// Only the ASCII letters are folded; other scripts' names are compared as they are.
bool SameFilePath(const std::wstring& a, const std::wstring& b);
