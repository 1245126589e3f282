#include "shared_block.h"
#include "window_messages.h"
#include "zarvo.h"

namespace {

// Every window repaints, so each visible control meets the paint-time rules with
// the new settings.
void RefreshAllWindows() {
    PlatformInvalidateAllWindows();
    PlatformPostToAllTopLevel(kWmPaint, 0, 0);
    PlatformSendToAllTopLevel(kWmPaint, 0, 0);
}

}  // namespace

int32_t ZARVO_CALL ZARVOSetData(const StyleSettings* settings) {
    // Field by field: the library has no run-time to lend it a memcpy, and each
    // aligned 32-bit store is whole for a reader in another process.
    const int32_t* from = reinterpret_cast<const int32_t*>(settings);
    int32_t* to = reinterpret_cast<int32_t*>(&g_sharedBlock.settings);
    for (int field = 0; field < kStyleSettingsFieldCount; ++field) to[field] = from[field];
    RefreshAllWindows();
    return 0;
}
