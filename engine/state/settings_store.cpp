#include "state/settings_store.h"

// Field by field: the library has no run-time to lend it a memcpy, and each
// aligned 32-bit store is whole for a reader in another process.
void StoreSettings(StyleSettings& to, const StyleSettings& from) {
    const int32_t* source = reinterpret_cast<const int32_t*>(&from);
    int32_t* target = reinterpret_cast<int32_t*>(&to);
    for (int field = 0; field < kStyleSettingsFieldCount; ++field) target[field] = source[field];
}
