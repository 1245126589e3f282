#include "styles/column_widths.h"

#include "platform/window_messages.h"

void SetColumnWidths(WindowHandle window, int32_t width) {
    switch (PlatformGetStyle(window) & kLvsTypeMask) {
        case kLvsReport: {
            const intptr_t packedWidth = static_cast<intptr_t>(static_cast<uint32_t>(width) & 0xFFFF);
            for (uintptr_t column = 0; PlatformSend(window, kLvmSetColumnWidth, column, packedWidth) != 0; ++column) {}
            break;
        }
        case kLvsList: PlatformSend(window, kLvmSetColumnWidth, static_cast<uintptr_t>(-1), 0xFFFF); break;
        default: break;
    }
}
