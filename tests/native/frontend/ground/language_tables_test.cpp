// The string tables' sources as the resource compiler reads them: every text in every
// language, none empty, nothing in them that is not a text.
#include <gtest/gtest.h>

#include <set>

#include "ground/language_choice.h"
#include "language_scripts.h"

namespace {

TEST(LanguageTables, JapaneseAndEnglishAreThere) {
    std::set<LanguageId> languages;
    for (const LanguageScript& script : ReadLanguageScripts()) {
        EXPECT_TRUE(languages.insert(script.language).second) << script.file << " repeats a language";
    }
    EXPECT_EQ(languages, (std::set<LanguageId>{kJapanese, kEnglish}));
}

TEST(LanguageTables, EveryIdentifierHasATextInEveryLanguage) {
    const auto ids = ReadTextIds();
    ASSERT_FALSE(ids.empty());
    std::set<TextId> values;
    for (const auto& [name, id] : ids) EXPECT_TRUE(values.insert(id).second) << name << " repeats a value";
    for (const LanguageScript& script : ReadLanguageScripts()) {
        for (const auto& [name, id] : ids) {
            const auto found = script.texts.find(id);
            ASSERT_NE(found, script.texts.end()) << script.file << " lacks " << name;
            EXPECT_FALSE(found->second.empty()) << script.file << ": " << name << " is empty";
        }
        EXPECT_EQ(script.texts.size(), ids.size()) << script.file;
    }
}

TEST(LanguageTables, HoldNothingButTexts) { EXPECT_EQ(UnreadScriptLines(), std::vector<std::string>{}); }

}  // namespace
