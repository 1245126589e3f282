// The editor of the program rules: a small window of TOLVANI's own with the rules in
// order, a dialog for each rule and a check of what a running program gets. Its OK
// writes the settings file's key and reports the key's new value; Cancel changes
// nothing.
#pragma once

#include <windows.h>

#include <string>

// Opens the editor over `owner`, which it closes with, or brings the open one (or its
// open rule) to the front: there is one at a time. `saved` gets the value its OK wrote.
void OpenProgramRulesEditor(HWND owner, void (*saved)(const std::wstring& value));

// The open editor, or null.
HWND ProgramRulesEditor();
// In the language in use, with its rule's dialog, if it is open.
void RelabelProgramRulesEditor();

// The dialog manager's keyboard handling for the editor and its rule dialog; true
// when it took the message.
bool PreTranslateProgramRulesEditor(MSG& msg);
