// One field of a settings record, named as the style merges name it. The record the
// merges are given is the shared block's, which another process may rewrite at any
// moment: they take it by reference and read each field when they need it.
#pragma once

#include <cstdint>

#include "common/zarvo.h"

// Any non-zero value of a flag counts as on.
inline bool IsOn(const StyleSettings& settings, int32_t StyleSettings::*field) { return settings.*field != 0; }

inline uint32_t SettingBits(const StyleSettings& settings, int32_t StyleSettings::*field) {
    return static_cast<uint32_t>(settings.*field);
}
