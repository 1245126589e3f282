#include "settings/excluded_programs_value.h"

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

constexpr wchar_t kQuote = L'"';

std::wstring Trimmed(const std::wstring& text, std::size_t begin, std::size_t end) {
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// The pieces between the breaks, trimmed, blank ones dropped. `breakLength` gives how
// many characters a break takes at a position, 0 where there is none.
template <typename BreakLength>
std::vector<std::wstring> Pieces(const std::wstring& text, BreakLength breakLength) {
    std::vector<std::wstring> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size();) {
        const std::size_t length = i == text.size() ? 1 : breakLength(text, i);
        if (length == 0) {
            ++i;
            continue;
        }
        std::wstring piece = Trimmed(text, start, i);
        if (!piece.empty()) pieces.push_back(std::move(piece));
        i += length;
        start = i;
    }
    return pieces;
}

std::size_t LineEndLength(const std::wstring& text, std::size_t i) {
    if (text[i] == L'\r') return i + 1 < text.size() && text[i + 1] == L'\n' ? 2 : 1;
    return text[i] == L'\n';
}

std::wstring Joined(const std::vector<std::wstring>& entries, const wchar_t* separator) {
    std::wstring joined;
    for (const std::wstring& entry : entries) {
        if (!joined.empty()) joined += separator;
        joined += entry;
    }
    return joined;
}

}  // namespace

std::vector<std::wstring> SplitExcludedValue(const std::wstring& value) {
    return Pieces(value.substr(0, WholeEntriesLength(value.data(), value.size())),
                  [](const std::wstring& text, std::size_t i) -> std::size_t { return text[i] == kExcludedSeparator; });
}

std::wstring JoinExcludedValue(const std::vector<std::wstring>& entries) {
    const wchar_t separator[] = {kExcludedSeparator, L'\0'};
    return Joined(entries, separator);
}

std::vector<std::wstring> SplitEditorLines(const std::wstring& text) {
    std::vector<std::wstring> entries;
    for (const std::wstring& line : Pieces(text, LineEndLength)) {
        const bool quoted = line.size() >= 2 && line.front() == kQuote && line.back() == kQuote;
        std::wstring entry = quoted ? Trimmed(line, 1, line.size() - 1) : line;
        if (!entry.empty()) entries.push_back(std::move(entry));
    }
    return entries;
}

std::size_t EditorLineOfEntry(const std::wstring& text, std::size_t entry) {
    std::size_t line = 0;
    std::size_t entries = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size();) {
        const std::size_t length = i == text.size() ? 1 : LineEndLength(text, i);
        if (length == 0) {
            ++i;
            continue;
        }
        if (!SplitEditorLines(text.substr(start, i - start)).empty() && entries++ == entry) return line;
        ++line;
        i += length;
        start = i;
    }
    return line;
}

std::wstring JoinEditorLines(const std::vector<std::wstring>& entries) { return Joined(entries, L"\r\n"); }

std::wstring EditorTextWithEntry(const std::wstring& text, const std::wstring& entry) {
    if (text.empty() || text.back() == L'\n' || text.back() == L'\r') return text + entry;
    return text + L"\r\n" + entry;
}

ExcludedListCheck CheckExcludedEntries(const std::vector<std::wstring>& entries) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].find(kExcludedSeparator) != std::wstring::npos)
            return ExcludedListCheck{ExcludedListFault::Separator, i, 0};
        if (entries[i].find(kQuote) != std::wstring::npos) return ExcludedListCheck{ExcludedListFault::Quote, i, 0};
        length += entries[i].size() + (i == 0 ? 0 : 1);
    }
    const ExcludedListFault fault =
        length > kExcludedProgramsCapacity ? ExcludedListFault::TooLong : ExcludedListFault::None;
    return ExcludedListCheck{fault, 0, length};
}
