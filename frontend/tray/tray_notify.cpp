#include "tray/tray_notify.h"

#include "ground/text_ids.h"
#include "ground/texts.h"

namespace {

constexpr uint32_t kLeftButtonUp = 0x202;     // WM_LBUTTONUP
constexpr uint32_t kLeftDoubleClick = 0x203;  // WM_LBUTTONDBLCLK
constexpr uint32_t kRightButtonDown = 0x204;  // WM_RBUTTONDOWN

}  // namespace

TrayTipField MakeTrayTip(const std::wstring& text) {
    TrayTipField field;
    field.fill(L' ');
    const std::size_t length = text.size() < kTrayTipChars - 1 ? text.size() : kTrayTipChars - 1;
    text.copy(field.data(), length);
    field[length] = L'\0';
    return field;
}

std::wstring TrayTipText(const std::wstring& title, bool elevated, bool paused) {
    return title + (elevated ? Text(IDS_TIP_ELEVATED) : L"") + (paused ? Text(IDS_TIP_PAUSED) : L"");
}

uint32_t TrayMessageFromLParam(uint32_t lParam) { return lParam & 0xFFFFu; }

TrayAction TrayActionFor(uint32_t trayMessage, bool windowShown) {
    switch (trayMessage) {
        case kLeftButtonUp: return windowShown ? TrayAction::ShowWindow : TrayAction::None;
        case kLeftDoubleClick: return TrayAction::ShowWindow;
        case kRightButtonDown: return TrayAction::PopupMenu;
        default: return TrayAction::None;
    }
}
