// The language list of the settings window against the settings file's Language key,
// and the change of language: every window of TOLVANI that is open, the tray's menu
// and tip relabelled at once, without a restart.
#pragma once

// The list shows what the file holds.
void ShowFileLanguage();

// The list's choice written to the file (OK and Apply); a change of language takes
// effect now.
void ApplyLanguageChoice();
