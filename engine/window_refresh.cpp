#include "window_refresh.h"

#include "platform.h"
#include "window_messages.h"

void RefreshAllWindows() {
    PlatformInvalidateAllWindows();
    PlatformPostToAllTopLevel(kWmPaint, 0, 0);
    PlatformSendToAllTopLevel(kWmPaint, 0, 0);
}
