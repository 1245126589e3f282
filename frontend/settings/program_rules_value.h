// The program rules as the settings file keeps them and the editor shows them: the
// value's entries in order, each as the value writes it (common/program_rules.h has the
// format), and what keeps a typed pattern out of a value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The entries between the separators, trimmed of spaces and tabs, blank ones dropped,
// so that a rule's number in the editor is its place in the value it writes.
std::vector<std::wstring> SplitRulesValue(const std::wstring& value);
std::wstring JoinRulesValue(const std::vector<std::wstring>& entries);

// "pattern>LV,CLICK": the names in kFeatureNames' order; no features, nothing after '>'.
std::wstring RuleEntryText(const std::wstring& pattern, uint32_t features);

// Where editing an entry starts: its pattern and features, or for a malformed one its
// text before '>' (all of it without one) and no features.
struct RuleToEdit {
    std::wstring pattern;
    uint32_t features;
};
RuleToEdit RuleToEditFrom(const std::wstring& entry);

// The pattern as typed, trimmed; in one pair of double quotes, as the shell copies a
// path, without them and trimmed again.
std::wstring CleanedPattern(const std::wstring& typed);

enum class PatternFault {
    None,
    Empty,
    Separator,     // '|' ends the entry
    FeaturesMark,  // '>' starts the names
    Quote,         // the profile functions take a pair around the whole value away
};
// What keeps a cleaned pattern from a rule; the first found, in that order.
PatternFault CheckPattern(const std::wstring& pattern);
