// The dialog for one rule: its pattern and a check box per feature. It stands for a
// modal dialog over the rules' editor, which it disables while it is open.
#pragma once

#include <windows.h>

#include <string>

// Opens over `owner` to add a rule (`entry` empty) or edit `entry`; its OK hands
// `done` the new entry as the value writes it. Cancel hands nothing.
void OpenRuleDialog(HWND owner, const std::wstring& entry, bool adding, void (*done)(const std::wstring& entry));

// The open dialog, or null.
HWND RuleDialog();
// In the language in use, if it is open.
void RelabelRuleDialog();

// The dialog manager's keyboard handling for it; true when it took the message.
bool PreTranslateRuleDialog(MSG& msg);
