#pragma once

#include <string>

// An ordinary file (not a folder, not hidden or system) at exactly this path; the
// path is no search pattern, so '?' and '*' match nothing.
bool FileExists(const std::wstring& path);
