#pragma once

#include <string>

// Writes `text` to the console of the program that started this one, when it has one
// (a command prompt); false when there is none (a shortcut, the Run box, Explorer).
bool WriteToParentConsole(const std::wstring& text);
