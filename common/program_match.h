// Whether a program pattern matches a program, for the excluded programs and the
// program rules alike. Both sides come folded to one letter case already; nothing here
// allocates, recurses or reads past a length. Built into the engines too.
#pragma once

#include <cstddef>

// '*' matches any run of characters, backslashes included; '?' any one character
// but a backslash. A slash stands for a backslash on either side. Time grows with
// the product of the two lengths at most.
bool MatchesPattern(const wchar_t* pattern, size_t patternLength, const wchar_t* text, size_t textLength);

// One pattern against a program's full path: a pattern with a backslash or a slash
// against the whole path, any other against its file name.
bool PatternMatchesProgram(const wchar_t* pattern, size_t patternLength, const wchar_t* path, size_t pathLength);

// True when an entry of `list` (apart by '|'; empty entries match nothing) matches:
// one with a backslash or a slash against the whole `path`, any other against its
// file name.
bool IsExcludedProgram(const wchar_t* list, size_t listLength, const wchar_t* path, size_t pathLength);
