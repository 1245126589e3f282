#include "ground/language_choice.h"

#include "ground/text_ids.h"

namespace {

struct KeyLanguage {
    const wchar_t* keyValue;
    LanguageId language;
};
const KeyLanguage kKeyLanguages[] = {{L"ja", kJapanese}, {L"en", kEnglish}};

constexpr LanguageId kPrimaryLanguageMask = 0x03FF;

}  // namespace

const LanguageItem kLanguageItems[kLanguageItemCount] = {
    {L"", IDS_LANGUAGE_AUTOMATIC},
    {L"ja", IDS_LANGUAGE_JAPANESE},
    {L"en", IDS_LANGUAGE_ENGLISH},
};

LanguageId ChosenLanguage(const std::wstring& keyValue, LanguageId userUiLanguage) {
    for (const KeyLanguage& row : kKeyLanguages) {
        if (keyValue == row.keyValue) return row.language;
    }
    return (userUiLanguage & kPrimaryLanguageMask) == (kJapanese & kPrimaryLanguageMask) ? kJapanese : kEnglish;
}

int LanguageItemOf(const std::wstring& keyValue) {
    for (int i = 0; i < kLanguageItemCount; ++i) {
        if (keyValue == kLanguageItems[i].keyValue) return i;
    }
    return 0;
}
