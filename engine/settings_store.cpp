#include <cstring>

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
    std::memcpy(&g_sharedBlock.settings, settings, sizeof(StyleSettings));
    RefreshAllWindows();
    return 0;
}
