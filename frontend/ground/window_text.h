// A window's whole text, however long: an edit control's holds what the user typed.
#pragma once

#include <windows.h>

#include <string>

std::wstring WindowText(HWND window);
