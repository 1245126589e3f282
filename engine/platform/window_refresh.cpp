#include "platform/window_refresh.h"

#include "platform/platform.h"
#include "platform/window_messages.h"

void RefreshAllWindows() {
    PlatformInvalidateAllWindows();
    PlatformPostToAllTopLevel(kWmPaint, 0, 0);
    PlatformSendToAllTopLevel(kWmPaint, 0, 0);
}
