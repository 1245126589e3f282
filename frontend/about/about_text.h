// Texts of the about page and the about box, built from the version numbers.
// Platform-free: wide text here is UTF-16 on Windows; the caller converts to the
// ANSI code page where an ANSI shell function takes it.
#pragma once

#include <string>

// "Version 0.81.0044": minor at least 2 digits, revision at least 4, never cut.
std::wstring VersionLabel(int major, int minor, int revision);

// ShellAbout's application text: "<title>のバージョン情報#<title> v0.81".
std::wstring AboutApplicationText(const std::wstring& title, int major, int minor);
