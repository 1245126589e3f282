#include "excluded_match.h"

namespace {

constexpr wchar_t kSeparator = L'|';
constexpr wchar_t kFolderMark = L'\\';
constexpr size_t kNoStar = static_cast<size_t>(-1);

bool HasFolderMark(const wchar_t* text, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        if (text[i] == kFolderMark) return true;
    }
    return false;
}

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
                   (pattern[p] == text[t] || (pattern[p] == L'?' && text[t] != kFolderMark))) {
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

bool IsExcludedProgram(const wchar_t* list, size_t listLength, const wchar_t* path, size_t pathLength) {
    size_t nameStart = pathLength;
    while (nameStart > 0 && path[nameStart - 1] != kFolderMark) --nameStart;
    size_t entry = 0;
    while (entry < listLength) {
        size_t end = entry;
        while (end < listLength && list[end] != kSeparator) ++end;
        const size_t length = end - entry;
        if (length != 0) {
            const bool wholePath = HasFolderMark(list + entry, length);
            const wchar_t* text = wholePath ? path : path + nameStart;
            const size_t textLength = wholePath ? pathLength : pathLength - nameStart;
            if (MatchesPattern(list + entry, length, text, textLength)) return true;
        }
        entry = end + 1;
    }
    return false;
}
