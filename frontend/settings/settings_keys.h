// The settings file's keys: the field names of StyleSettings, in record order.
#pragma once

#include <cstdint>

#include "common/zarvo.h"

struct SettingsKey {
    const char* key;
    int32_t StyleSettings::*field;
};

extern const SettingsKey kSettingsKeys[kStyleSettingsFieldCount];
