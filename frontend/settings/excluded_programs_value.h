// The excluded programs, as the settings file keeps them (one value, entries joined by
// '|') and as the editor shows them (one entry a line). Entries are trimmed of spaces
// and tabs, and blank ones are dropped, both ways; duplicates and order are kept.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/list_cut.h"

// The longest value the settings file and the engine take is kExcludedProgramsCapacity
// UTF-16 units, without the terminating zero; of a longer value in the file only the
// entries that end within it count.

// The value as read from the file: its whole entries within the first
// kExcludedProgramsCapacity characters (list_cut.h), split at the separators.
std::vector<std::wstring> SplitExcludedValue(const std::wstring& value);
std::wstring JoinExcludedValue(const std::vector<std::wstring>& entries);

// The editor's text, lines ending in CR LF, LF or CR. A line in one pair of double
// quotes, as a path copied from the shell comes, is taken without them and trimmed
// again; any other quote stays, for the check to refuse.
std::vector<std::wstring> SplitEditorLines(const std::wstring& text);
std::wstring JoinEditorLines(const std::vector<std::wstring>& entries);
// The line of the editor's text (from 0) that holds entry `entry` of SplitEditorLines,
// blank lines counted as lines.
std::size_t EditorLineOfEntry(const std::wstring& text, std::size_t entry);

// The editor's text with `entry` added as a line of its own at the end.
std::wstring EditorTextWithEntry(const std::wstring& text, const std::wstring& entry);

enum class ExcludedListFault {
    None,
    Separator,  // an entry holds '|'
    Quote,      // an entry holds '"': the profile functions take a pair around the value away
    TooLong,    // the joined value is over kExcludedProgramsCapacity
};

struct ExcludedListCheck {
    ExcludedListFault fault;
    std::size_t entry;   // the faulty entry, for Separator and Quote
    std::size_t length;  // the joined value's length
};

// What keeps the editor's entries from being written; the first fault found, in
// entry order, a separator or a quote before the length.
ExcludedListCheck CheckExcludedEntries(const std::vector<std::wstring>& entries);
