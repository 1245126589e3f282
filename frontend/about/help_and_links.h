// The help document and the two links of the about page, opened through the shell.
#pragma once

#include <windows.h>

// The .TXT next to the program in its associated viewer, or a warning that it is
// missing. When the shell cannot open it, a warning that names the file and the reason
// offers Notepad, which every Windows has.
void OpenHelpDocument(HWND owner);

void OpenHomePage(HWND owner);
void OpenMailLink(HWND owner);
