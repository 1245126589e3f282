// Which of the record's keys a section already holds as a save would write them, so
// that a save writes only the others: under Wine each profile write rewrites the
// whole file, and Apply's nineteen writes held the window on a busy desktop.
#pragma once

#include <cstddef>
#include <string>

#include "settings/settings_keys.h"

// The value a save writes for the key.
std::wstring KeyValueText(const SettingsKey& key, const StyleSettings& settings);

// `section` as GetPrivateProfileSection hands it: "key=value" lines, each ended by a
// zero, `length` characters without the final zero. A key counts as held only when its
// first line (the one the profile functions read and write) has exactly the text a save
// would write; names compare without regard to ASCII case, blanks round both are
// ignored.
bool SectionHolds(const wchar_t* section, size_t length, const SettingsKey& key, const StyleSettings& settings);
