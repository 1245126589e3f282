// The text of one running program in the menu that adds it to the list: its program
// file's name, a dash, its window title ("winefile.exe — Wine File - [Z:\]").
#pragma once

#include <cstddef>
#include <string>

// Longer titles are cut there and end in "...".
constexpr std::size_t kMenuTitleMaxLength = 60;

// An '&' shows as itself, not as an access key; a tab in the title as a space.
std::wstring ProgramMenuText(const std::wstring& title, const std::wstring& exeFile);
