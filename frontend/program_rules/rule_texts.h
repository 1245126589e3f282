// What the rules' editor shows of a rule and of a program's check.
#pragma once

#include <cstdint>
#include <string>

#include "settings/program_check.h"

// One row of the list: the pattern, a tab (the list's second column), the features;
// a malformed entry shows as written, with "(無効)" for the user to mend it.
std::wstring RuleRowText(const std::wstring& entry);

// "notepad.exe: 規則 2 (リストビュー、シングルクリック)", "notepad.exe: 規則なし (すべての機能)",
// "notepad.exe: 除外".
std::wstring CheckLineText(const std::wstring& program, const ProgramCheck& check);
