// The texts for test programs without the resources: read from the tables' sources.
// English until a test chooses, as on a system whose UI language is not Japanese.
#include <vector>

#include "ground/language_choice.h"
#include "ground/texts.h"
#include "language_scripts.h"

namespace {

const std::vector<LanguageScript>& Scripts() {
    static const std::vector<LanguageScript> scripts = ReadLanguageScripts();
    return scripts;
}

LanguageId g_language = kEnglish;

}  // namespace

void UseLanguage(LanguageId language) { g_language = language; }

LanguageId CurrentLanguage() { return g_language; }

const std::wstring& Text(TextId id) {
    static const std::wstring none;
    for (const LanguageScript& script : Scripts()) {
        if (script.language != g_language) continue;
        const auto found = script.texts.find(id);
        return found != script.texts.end() ? found->second : none;
    }
    return none;
}
