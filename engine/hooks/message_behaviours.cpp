#include "hooks/message_behaviours.h"

#include "platform/window_messages.h"
#include "state/program_decision.h"
#include "styles/column_widths.h"
#include "styles/control_kind.h"
#include "styles/paint_styles.h"
#include "styles/settled_windows.h"

// Each behaviour asks whether the window is this thread's before it touches it: a
// hook of the other bitness is called out of context with a foreign window, where a
// hit-test record would point into the wrong process.
void DispatchHookMessage(const StyleSettings& settings, WindowHandle window, uint32_t message, uintptr_t wParam,
                         intptr_t) {
    switch (message) {
        case kWmSetFocus:
            if (settings.iLVAutoWidth != 0 && ProgramHasFeature(kFeatureAutoWidth) &&
                PlatformIsOwnThreadWindow(window) && ClassifyWindow(window, true) == kListView) {
                SetColumnWidths(window, settings.iLVAutoWidth);
            }
            break;
        case kWmPaint:
            if (PlatformIsOwnThreadWindow(window)) ApplyPaintStyles(settings, window);
            break;
        // The window's last message, and a program's own change of a list view's
        // extended style (the engine's too, which settles it again after): the next
        // paint asks. The number means something else to other classes, whose windows
        // are never remembered.
        case kWmNcDestroy:
        case kLvmSetExtendedListViewStyle: ForgetSettled(window); break;
        case kWmNcMouseMove:
            if (settings.boMenuHotTrack != 0 && wParam == kHtMenu && ProgramHasFeature(kFeatureMenu) &&
                PlatformIsOwnThreadWindow(window)) {
                PlatformPost(window, kWmSysCommand, kScKeyMenu, 0);
            }
            break;
        default: break;
    }
}
