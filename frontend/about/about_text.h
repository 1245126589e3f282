// Texts of the about page, the about box and the help's failure, built from the version
// numbers and the shell's answer. Platform-free: wide text here is UTF-16 on Windows.
#pragma once

#include <string>

// "Version 0.81.0044": minor at least 2 digits, revision at least 4, never cut.
std::wstring VersionLabel(int major, int minor, int revision);

// ShellAbout's application text: "<title>のバージョン情報#<title> v0.81".
std::wstring AboutApplicationText(const std::wstring& title, int major, int minor);

// Why ShellExecute failed, from its result of 32 or below.
std::wstring ShellFailureReason(int shellResult);

// The warning when the shell cannot open the help document: what failed, the file and
// why (from ShellExecute's result, 32 or below), and the offer of Notepad.
std::wstring HelpFailureText(const std::wstring& path, int shellResult);

// The warning when the shell cannot open a link of the about page: what failed, the
// address and why.
std::wstring LinkFailureText(const std::wstring& address, int shellResult);
