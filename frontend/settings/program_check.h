// Which rule decides for a program, as the engine will decide it, so that the editor
// can say so before its OK.
#pragma once

#include <cstdint>
#include <string>

// The excluded programs leave a program out whatever the rules say; else a rule, by
// its number from 1 as the editor lists the rules (blank entries not counted), or -1
// for none, decides. The status window names a rule by the same number.
struct ProgramCheck {
    bool excluded;
    int rule;
    uint32_t features;
};

// `rules`, `excluded` and `path` come folded to one letter case, the same one.
ProgramCheck CheckProgram(const std::wstring& rules, const std::wstring& excluded, const std::wstring& path);
