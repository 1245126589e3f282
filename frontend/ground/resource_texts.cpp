// The texts from the program's string tables, found by block and language with
// FindResourceExW, which every NT system has: LoadStringW would take the thread's UI
// language instead of the one chosen.
#include <windows.h>

#include <atomic>
#include <forward_list>
#include <map>

#include "ground/language_choice.h"
#include "ground/texts.h"

namespace {

constexpr TextId kStringsPerBlock = 16;

struct LanguageTable {
    LanguageId language;
    std::map<TextId, std::wstring> texts;
};

// Read once a language and kept, so a text another thread holds stays where it is
// when the language changes.
std::forward_list<LanguageTable> g_tables;
std::atomic<const LanguageTable*> g_inUse{nullptr};

// A block holds sixteen counted strings, the empty ones as a zero count.
void ReadBlock(HMODULE module, LPCWSTR name, LanguageTable& table) {
    HRSRC found = FindResourceExW(module, MAKEINTRESOURCEW(6) /* RT_STRING */, name, table.language);
    if (found == nullptr) return;
    HGLOBAL loaded = LoadResource(module, found);
    const auto* at = static_cast<const WCHAR*>(LockResource(loaded));
    if (at == nullptr) return;
    const auto* end = at + SizeofResource(module, found) / sizeof(WCHAR);
    const TextId first = (static_cast<TextId>(reinterpret_cast<ULONG_PTR>(name)) - 1) * kStringsPerBlock;
    for (TextId i = 0; i < kStringsPerBlock && at < end; ++i) {
        const WORD length = *at++;
        if (length != 0 && at + length <= end) table.texts[first + i] = std::wstring(at, length);
        at += length;
    }
}

BOOL CALLBACK AddBlock(HMODULE module, LPCWSTR, LPWSTR name, LONG_PTR table) {
    if (IS_INTRESOURCE(name)) ReadBlock(module, name, *reinterpret_cast<LanguageTable*>(table));
    return TRUE;
}

const LanguageTable& TableOf(LanguageId language) {
    for (const LanguageTable& table : g_tables) {
        if (table.language == language) return table;
    }
    g_tables.push_front(LanguageTable{language, {}});
    EnumResourceNamesW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(6), AddBlock,
                       reinterpret_cast<LONG_PTR>(&g_tables.front()));
    return g_tables.front();
}

// Before the program chooses (settings/language_key.h), as it would with no key; the
// choice itself is not reached from here, which the link puts before these texts.
const LanguageTable& InUse() {
    constexpr LANGID kPrimaryMask = 0x03FF;
    if (g_inUse.load() == nullptr)
        UseLanguage((GetUserDefaultUILanguage() & kPrimaryMask) == (kJapanese & kPrimaryMask) ? kJapanese : kEnglish);
    return *g_inUse.load();
}

}  // namespace

void UseLanguage(LanguageId language) { g_inUse.store(&TableOf(language)); }

LanguageId CurrentLanguage() { return InUse().language; }

const std::wstring& Text(TextId id) {
    static const std::wstring none;
    const LanguageTable& table = InUse();
    const auto found = table.texts.find(id);
    return found != table.texts.end() ? found->second : none;
}
