#include "settings/settings_keys.h"

#define TOLVANI_KEY_ROW(name) {#name, &StyleSettings::name},
const SettingsKey kSettingsKeys[kStyleSettingsFieldCount] = {ZARVO_SETTINGS_FIELDS(TOLVANI_KEY_ROW)};
#undef TOLVANI_KEY_ROW
