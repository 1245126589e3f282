#include "styles/click_activation.h"

#include "platform/window_messages.h"
#include "state/program_decision.h"
#include "styles/item_at_point.h"

ClickMemory g_clickMemory = {};

namespace {

// Ctrl and Shift make a click a change of the selection.
constexpr uintptr_t kSelectionKeys = kMkControl | kMkShift;

int32_t SignedX(intptr_t point) { return static_cast<int16_t>(static_cast<uint32_t>(point) & 0xFFFF); }
int32_t SignedY(intptr_t point) { return static_cast<int16_t>(static_cast<uint32_t>(point) >> 16); }

// The system's drag rectangle: this many pixels on either side of the press.
bool WithinDragRectangle(intptr_t press, intptr_t release) {
    const int32_t dx = SignedX(release) - SignedX(press);
    const int32_t dy = SignedY(release) - SignedY(press);
    const int32_t cx = PlatformGetSystemMetrics(kSmCxDrag);
    const int32_t cy = PlatformGetSystemMetrics(kSmCyDrag);
    return dx >= -cx && dx <= cx && dy >= -cy && dy <= cy;
}

// Zero-extended on purpose: a captured release left of the control (x = -3) is
// tested at 65533, where no item lies.
bool ItemAtPacked(WindowHandle window, ControlKind kind, intptr_t point, intptr_t& item) {
    const uint32_t packed = static_cast<uint32_t>(point);
    return ItemAtPoint(window, kind, packed & 0xFFFF, packed >> 16, item);
}

// A window of another thread is left alone: the hook of the other bitness is called
// out of context with a foreign window, where a hit-test record would point into the
// wrong process.
void TakePress(WindowHandle window, uintptr_t keys, intptr_t point) {
    g_clickMemory.press.window = nullptr;
    g_clickMemory.opening.window = nullptr;
    if ((keys & kSelectionKeys) != 0 || !PlatformIsOwnThreadWindow(window)) return;
    const ControlKind kind = ClassifyWindow(window, true);
    intptr_t item = 0;
    if (ItemAtPacked(window, kind, point, item)) g_clickMemory.press = {window, kind, point, item};
}

// Only a press recorded for this very window counts, so its window is this thread's.
void TakeRelease(WindowHandle window, uintptr_t keys, intptr_t point) {
    const ClickPress press = g_clickMemory.press;
    g_clickMemory.press.window = nullptr;
    if (press.window != window || (keys & kSelectionKeys) != 0 || !WithinDragRectangle(press.point, point)) return;
    intptr_t item = 0;
    if (!ItemAtPacked(window, press.kind, point, item) || item != press.item) return;
    PlatformPost(window, kWmLButtonDblClk, kMkLButton, point);
    g_clickMemory.opening = {window, point, false};
}

// Lists and trees start a drag once the button leaves the drag rectangle; a user who
// comes back to cancel it has not clicked.
void TakeMove(WindowHandle window, uintptr_t keys, intptr_t point) {
    if (g_clickMemory.press.window != window || (keys & kMkLButton) == 0) return;
    if (!WithinDragRectangle(g_clickMemory.press.point, point)) g_clickMemory.press.window = nullptr;
}

void TakeDoubleClick(QueueMessageRecord& message) {
    ClickOpening& opening = g_clickMemory.opening;
    g_clickMemory.press.window = nullptr;
    if (opening.window != message.hwnd) return;
    if (!opening.taken) {
        opening.taken = message.lParam == opening.point;
        return;
    }
    opening.window = nullptr;
    message.message = kWmLButtonDown;
}

}  // namespace

void TakeQueuedClick(const StyleSettings& settings, QueueMessageRecord& message) {
    if (settings.boSingleClk == 0 || !ProgramHasFeature(kFeatureSingleClick)) return;
    switch (message.message) {
        case kWmLButtonDown: TakePress(message.hwnd, message.wParam, message.lParam); break;
        case kWmMouseMove: TakeMove(message.hwnd, message.wParam, message.lParam); break;
        case kWmLButtonUp: TakeRelease(message.hwnd, message.wParam, message.lParam); break;
        case kWmLButtonDblClk: TakeDoubleClick(message); break;
        default: break;
    }
}
