// Text for the calls that take the ANSI code page (shell about box and user-name calls).
#pragma once

#include <string>

// Characters the code page lacks come out as the system's default character.
std::string ToAnsi(const std::wstring& text);

// False, leaving `ansi` as it was, when the code page cannot hold every character.
bool ToAnsiExactly(const std::wstring& text, std::string& ansi);

// Text in the ANSI code page, as the ANSI calls give it, for a call's wide form.
std::wstring FromAnsi(const std::string& text);
