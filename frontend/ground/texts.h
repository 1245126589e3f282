// TOLVANI's texts by identifier (text_ids.h) in the language in use. On Windows they
// come from the program's string tables; the native tests read the tables' sources.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

using TextId = unsigned;
using LanguageId = uint16_t;  // a Windows LANGID

// No text: what no table holds.
constexpr TextId kNoText = 0;

// The language the texts come in from now on; its table is read now.
void UseLanguage(LanguageId language);
LanguageId CurrentLanguage();

// Empty for an identifier the language's table lacks.
const std::wstring& Text(TextId id);

// The text with %1, %2, ... replaced by `values` in order.
std::wstring FormatText(TextId id, std::initializer_list<std::wstring> values);
