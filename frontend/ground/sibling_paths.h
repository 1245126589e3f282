// Files that sit next to the program: same folder, same base name, another extension.
#pragma once

#include <string>

// The folder that holds a file, as the system names it: no trailing backslash but
// after a drive root ("C:\"). Empty for a bare name.
std::wstring FolderOf(const std::wstring& filePath);

// modulePath is the program file's full path. The backslash is added even after a
// folder that already ends in one (a drive root).
std::wstring SiblingPath(const std::wstring& modulePath, const std::wstring& extension);
