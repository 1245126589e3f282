// Files that sit next to the program: same folder, same base name, another extension.
#pragma once

#include <string>

// modulePath is the program file's full path. The backslash is added even after a
// folder that already ends in one (a drive root).
std::wstring SiblingPath(const std::wstring& modulePath, const std::wstring& extension);
