#include "ground/language_choice.h"

#include <gtest/gtest.h>

#include "ground/texts.h"

namespace {

TEST(ChosenLanguage, TheKeyFirstThenTheUiLanguage) {
    struct Case {
        const wchar_t* key;
        LanguageId uiLanguage;
        LanguageId chosen;
    };
    const Case cases[] = {
        {L"ja", 0x0409, kJapanese}, {L"en", 0x0411, kEnglish}, {L"", 0x0411, kJapanese},
        {L"", 0x0409, kEnglish},    {L"", 0x0809, kEnglish},   {L"", 0x0804, kEnglish},  // British English, Chinese
        {L"", 0x0011, kJapanese},                                                        // Japanese of no country
        {L"fr", 0x0411, kJapanese}, {L"JA", 0x0409, kEnglish}, {L"english", 0x0411, kJapanese},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChosenLanguage(c.key, c.uiLanguage), c.chosen) << "key '" << c.key << "' ui " << c.uiLanguage;
}

TEST(LanguageItems, EachKeyValueHasItsItemAndOthersTheAutomaticOne) {
    EXPECT_EQ(LanguageItemOf(L""), 0);
    EXPECT_EQ(LanguageItemOf(L"ja"), 1);
    EXPECT_EQ(LanguageItemOf(L"en"), 2);
    EXPECT_EQ(LanguageItemOf(L"de"), 0);
    UseLanguage(kJapanese);
    EXPECT_EQ(Text(kLanguageItems[0].caption), L"自動");
    EXPECT_EQ(Text(kLanguageItems[1].caption), L"日本語");
    UseLanguage(kEnglish);
    EXPECT_EQ(Text(kLanguageItems[0].caption), L"Automatic");
    EXPECT_EQ(Text(kLanguageItems[2].caption), L"English");
}

}  // namespace
