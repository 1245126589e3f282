#include "settings/unchanged_keys.h"

#include "common/ascii_case.h"

namespace {

std::wstring Trimmed(const std::wstring& text) {
    const size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos) return std::wstring();
    return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

bool SameName(const std::wstring& name, const char* key) {
    size_t i = 0;
    for (; key[i] != '\0'; ++i) {
        if (i >= name.size() || AsciiLower(name[i]) != AsciiLower(static_cast<wchar_t>(key[i]))) return false;
    }
    return i == name.size();
}

}  // namespace

std::wstring KeyValueText(const SettingsKey& key, const StyleSettings& settings) {
    return std::to_wstring(settings.*key.field);
}

bool SectionHolds(const wchar_t* section, size_t length, const SettingsKey& key, const StyleSettings& settings) {
    for (size_t start = 0; start < length;) {
        size_t end = start;
        while (end < length && section[end] != L'\0') ++end;
        const std::wstring line(section + start, end - start);
        start = end + 1;
        const size_t equals = line.find(L'=');
        if (equals == std::wstring::npos || !SameName(Trimmed(line.substr(0, equals)), key.key)) continue;
        return Trimmed(line.substr(equals + 1)) == KeyValueText(key, settings);
    }
    return false;
}
