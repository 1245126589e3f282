// Which features apply in which program: the ProgramRules value, as the settings file
// keeps it and the engines take it. Entries in order, apart by '|', each a program
// pattern (as in the excluded programs), '>' and the features that apply there,
// comma-separated by name, case ignored; nothing after '>' means none. The last entry
// that matches a program decides its whole set; a program none matches gets every
// feature. A malformed entry (no '>', an empty pattern, an unknown name) is skipped
// alone. Nothing here allocates or reads past a length, so the engines use it too.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/zarvo.h"

enum ProgramFeature : uint32_t {
    kFeatureTreeView = 1u << 0,
    kFeatureListView = 1u << 1,
    kFeatureToolBar = 1u << 2,
    kFeatureTab = 1u << 3,
    kFeatureHeader = 1u << 4,
    kFeatureProgressBar = 1u << 5,
    kFeatureTrackBar = 1u << 6,
    kFeatureSingleClick = 1u << 7,
    kFeatureMenu = 1u << 8,
    kFeatureAutoWidth = 1u << 9,
};
constexpr uint32_t kAllFeatures = (1u << 10) - 1;
constexpr int kFeatureCount = 10;

struct FeatureName {
    const wchar_t* name;  // as the value writes it
    uint32_t feature;
};
// In the order the value and the editor list them.
extern const FeatureName kFeatureNames[kFeatureCount];

// Bounded like the excluded programs: a longer value counts up to its last whole entry
// (list_cut.h).
constexpr int kProgramRulesCapacity = kExcludedProgramsCapacity;
constexpr wchar_t kRuleSeparator = L'|';
constexpr wchar_t kRuleFeaturesMark = L'>';

struct RuleEntry {
    const wchar_t* pattern;  // inside the entry, spaces and tabs trimmed
    size_t patternLength;
    uint32_t features;
};

// One entry (between separators); false when malformed.
bool ParseRuleEntry(const wchar_t* entry, size_t length, RuleEntry& rule);

// The features that apply in the program at `path`, both it and `rules` folded to one
// letter case (program_match.h): those of the last well-formed entry whose pattern
// matches, or kAllFeatures when none does. `decidingEntry`, unless null, gets that
// entry's index among all the value's entries (malformed and empty ones counted), or -1.
uint32_t FeaturesForProgram(const wchar_t* rules, size_t length, const wchar_t* path, size_t pathLength,
                            int* decidingEntry);
