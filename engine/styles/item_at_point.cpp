#include "styles/item_at_point.h"

#include "platform/hook_records.h"
#include "platform/window_messages.h"

bool ItemAtPoint(WindowHandle window, ControlKind kind, uint32_t x, uint32_t y, intptr_t& item) {
    switch (kind) {
        case kListView: {
            ListViewHitTestRecord info = {};
            info.pt.x = static_cast<int32_t>(x);
            info.pt.y = static_cast<int32_t>(y);
            item = PlatformSend(window, kLvmHitTest, 0, reinterpret_cast<intptr_t>(&info));
            return item != -1 && (info.flags & kLvhtOnIconOrLabel) != 0;
        }
        case kTreeView: {
            TreeViewHitTestRecord info = {};
            info.pt.x = static_cast<int32_t>(x);
            info.pt.y = static_cast<int32_t>(y);
            item = PlatformSend(window, kTvmHitTest, 0, reinterpret_cast<intptr_t>(&info));
            return item != 0 && (info.flags & kTvhtOnIconOrLabel) != 0;
        }
        default: return false;
    }
}
