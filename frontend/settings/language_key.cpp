#include "settings/language_key.h"

#include <windows.h>

#include "ground/ansi_text.h"
#include "ground/language_choice.h"
#include "ground/shell_calls.h"
#include "settings/logon_name.h"
#include "settings/settings_file.h"

namespace {

// Longer than any value the key has.
constexpr DWORD kValueCapacity = 16;

}  // namespace

std::wstring LoadLanguageKey() {
    std::wstring value(kValueCapacity, L'\0');
    value.resize(GetPrivateProfileStringW(FromAnsi(GetLogonName()).c_str(), kLanguageKey, L"", &value[0],
                                          kValueCapacity, GetIniPath().c_str()));
    return value;
}

// A value the section already holds is not written again: each write rewrites the file.
bool SaveLanguageKey(const std::wstring& value) {
    if (value == LoadLanguageKey()) return true;
    return WritePrivateProfileStringW(FromAnsi(GetLogonName()).c_str(), kLanguageKey,
                                      value.empty() ? nullptr : value.c_str(), GetIniPath().c_str()) != FALSE;
}

LanguageId LanguageOfFile() { return ChosenLanguage(LoadLanguageKey(), Shell().userUiLanguage()); }
