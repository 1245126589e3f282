#include "common/program_match.h"

namespace {

constexpr wchar_t kSeparator = L'|';
constexpr size_t kNoStar = static_cast<size_t>(-1);

// A slash is taken for a backslash, as the file system takes it: paths pasted from
// elsewhere often have them.
bool IsFolderMark(wchar_t c) { return c == L'\\' || c == L'/'; }

bool HasFolderMark(const wchar_t* text, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        if (IsFolderMark(text[i])) return true;
    }
    return false;
}

bool SameCharacter(wchar_t a, wchar_t b) { return a == b || (IsFolderMark(a) && IsFolderMark(b)); }

}  // namespace

// Greedy, with one point to go back to: the latest star. A later star makes every
// earlier one's choice final, so no input brings exponential backtracking.
bool MatchesPattern(const wchar_t* pattern, size_t patternLength, const wchar_t* text, size_t textLength) {
    size_t p = 0, t = 0;
    size_t star = kNoStar, starText = 0;
    while (t < textLength) {
        if (p < patternLength && pattern[p] == L'*') {
            star = p++;
            starText = t;
        } else if (p < patternLength &&
                   (SameCharacter(pattern[p], text[t]) || (pattern[p] == L'?' && !IsFolderMark(text[t])))) {
            ++p;
            ++t;
        } else if (star != kNoStar) {
            p = star + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (p < patternLength && pattern[p] == L'*') ++p;
    return p == patternLength;
}

bool PatternMatchesProgram(const wchar_t* pattern, size_t patternLength, const wchar_t* path, size_t pathLength) {
    if (HasFolderMark(pattern, patternLength)) return MatchesPattern(pattern, patternLength, path, pathLength);
    size_t nameStart = pathLength;
    while (nameStart > 0 && !IsFolderMark(path[nameStart - 1])) --nameStart;
    return MatchesPattern(pattern, patternLength, path + nameStart, pathLength - nameStart);
}

bool IsExcludedProgram(const wchar_t* list, size_t listLength, const wchar_t* path, size_t pathLength) {
    size_t entry = 0;
    while (entry < listLength) {
        size_t end = entry;
        while (end < listLength && list[end] != kSeparator) ++end;
        if (end != entry && PatternMatchesProgram(list + entry, end - entry, path, pathLength)) return true;
        entry = end + 1;
    }
    return false;
}
