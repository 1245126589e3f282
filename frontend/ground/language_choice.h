// Which language TOLVANI speaks: the settings file's Language key, or else the user's
// UI language. Platform-free.
#pragma once

#include <string>

#include "ground/texts.h"

constexpr LanguageId kJapanese = 0x0411;
constexpr LanguageId kEnglish = 0x0409;

// "ja" or "en"; any other value, or none, leaves it to the UI language: Japanese
// (whatever its country) gives Japanese, any other English.
LanguageId ChosenLanguage(const std::wstring& keyValue, LanguageId userUiLanguage);

// The items of the language list, in order: the key's value each stands for ("" for
// the automatic choice, which leaves the key out) and its caption.
struct LanguageItem {
    const wchar_t* keyValue;
    TextId caption;
};
constexpr int kLanguageItemCount = 3;
extern const LanguageItem kLanguageItems[kLanguageItemCount];

// The item that shows `keyValue`: the automatic one for a value of no item.
int LanguageItemOf(const std::wstring& keyValue);
