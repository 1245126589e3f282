// The editor of the excluded programs: a small window of TOLVANI's own with the list
// as a multi-line edit, one entry a line. Its OK writes the settings file's key and
// hands the list to the engine at once; Cancel changes nothing.
#pragma once

#include <windows.h>

// Opens the editor over `owner`, which it closes with, or brings the open one to the
// front: there is one at a time.
void OpenExcludedEditor(HWND owner);

// The open editor, or null.
HWND ExcludedEditor();

// The dialog manager's keyboard handling for the editor; true when it took the message.
bool PreTranslateExcludedEditor(MSG& msg);
