// The Language key of the user's section: "ja" or "en", or none, which leaves the
// choice to the user's UI language (ground/language_choice.h). Only the settings
// window's OK and Apply write it, and the automatic choice removes it.
#pragma once

#include <string>

#include "ground/texts.h"

constexpr wchar_t kLanguageKey[] = L"Language";

std::wstring LoadLanguageKey();
// An empty value removes the key. False when the file was not written.
bool SaveLanguageKey(const std::wstring& value);

// The language the file chooses, with the UI language where it does not.
LanguageId LanguageOfFile();
