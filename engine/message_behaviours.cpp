#include "message_behaviours.h"

#include "column_widths.h"
#include "control_kind.h"
#include "hook_records.h"
#include "paint_rules.h"
#include "window_messages.h"

bool IsPointOnItem(WindowHandle window, uint32_t x, uint32_t y) {
    switch (ClassifyWindow(window, true)) {
        case kListView: {
            ListViewHitTestRecord info = {};
            info.pt.x = static_cast<int32_t>(x);
            info.pt.y = static_cast<int32_t>(y);
            const intptr_t item =
                PlatformSend(window, kLvmHitTest, 0, reinterpret_cast<intptr_t>(&info));
            return item != -1 && (info.flags & kLvhtOnItem) != 0;
        }
        case kTreeView: {
            TreeViewHitTestRecord info = {};
            info.pt.x = static_cast<int32_t>(x);
            info.pt.y = static_cast<int32_t>(y);
            const intptr_t item =
                PlatformSend(window, kTvmHitTest, 0, reinterpret_cast<intptr_t>(&info));
            return item != 0 && (info.flags & kTvhtOnItem) != 0;
        }
        default:
            return false;
    }
}

// Each behaviour asks whether the window is this thread's before it touches it: a
// hook of the other bitness is called out of context with a foreign window, where a
// hit-test record would point into the wrong process.
void DispatchHookMessage(const StyleSettings& settings, WindowHandle window, uint32_t message,
                         uintptr_t wParam, intptr_t lParam) {
    switch (message) {
        case kWmSetFocus:
            if (settings.iLVAutoWidth != 0 && PlatformIsOwnThreadWindow(window) &&
                ClassifyWindow(window, true) == kListView) {
                SetColumnWidths(window, settings.iLVAutoWidth);
            }
            break;
        case kWmPaint:
            if (PlatformIsOwnThreadWindow(window)) ApplyPaintRules(settings, window);
            break;
        case kWmNcMouseMove:
            if (settings.boMenuHotTrack != 0 && wParam == kHtMenu && PlatformIsOwnThreadWindow(window)) {
                PlatformPost(window, kWmSysCommand, kScKeyMenu, 0);
            }
            break;
        case kWmLButtonUp: {
            // Zero-extended on purpose: a captured release left of the control
            // (x = -3) is tested at 65533.
            const uint32_t packed = static_cast<uint32_t>(lParam);
            if (settings.boSingleClk != 0 && PlatformIsOwnThreadWindow(window) &&
                IsPointOnItem(window, packed & 0xFFFF, (packed >> 16) & 0xFFFF)) {
                PlatformPost(window, kWmLButtonDblClk, kMkLButton, lParam);
            }
            break;
        }
        default:
            break;
    }
}
