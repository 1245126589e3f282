// Text for the calls that take the ANSI code page (profile, shell and user-name calls).
#pragma once

#include <string>

// Characters the code page lacks come out as the system's default character.
std::string ToAnsi(const std::wstring& text);
