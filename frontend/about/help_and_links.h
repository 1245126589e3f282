// The help document and the two links of the about page, opened through the shell.
#pragma once

#include <windows.h>

// The .TXT next to the program in its associated viewer, or a warning that it is missing.
void OpenHelpDocument(HWND owner);

void OpenHomePage(HWND owner);
void OpenMailLink(HWND owner);
