// The editor of the excluded programs: a small window of TOLVANI's own with the list
// as a multi-line edit, one entry a line. Its OK writes the settings file's key and
// reports the key's new value; Cancel changes nothing.
#pragma once

#include <windows.h>

#include <string>

// Opens the editor over `owner`, which it closes with, or brings the open one to the
// front: there is one at a time. `saved` gets the value its OK wrote.
void OpenExcludedEditor(HWND owner, void (*saved)(const std::wstring& value));

// The open editor, or null.
HWND ExcludedEditor();
// In the language in use, if it is open.
void RelabelExcludedEditor();

// The dialog manager's keyboard handling for the editor; true when it took the message.
bool PreTranslateExcludedEditor(MSG& msg);
