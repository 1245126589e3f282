#include "desktop_input.h"

#include <iterator>

#include "gallery_protocol.h"

namespace {

using namespace gallery;

constexpr DWORD kAnswerTimeoutMs = 2000;
constexpr DWORD kPauseMs = 4;

const int kClickTargets[] = {kReportList, kPlainList, kTree,     kToolbar, kTabs,
                             kButtonTabs, kHeader,    kProgress, kTrackBar};
const int kFocusTargets[] = {kReportList, kPlainList, kTree, kTabs, kButtonTabs, kTrackBar};

bool sendAnswered(HWND window, UINT message, WPARAM wParam) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(window, message, wParam, 0, SMTO_NORMAL, kAnswerTimeoutMs, &result) != 0;
}

// A point of the menu bar, in screen coordinates as WM_NCMOUSEMOVE carries it.
LPARAM menuBarPoint(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    const int y =
        frame.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) / 2;
    return MAKELPARAM(frame.left + 30, y);
}

}  // namespace

void DesktopInput::start(const std::vector<HWND>& galleries, uint32_t seed) {
    galleries_ = galleries;
    random_.seed(seed);
    thread_ = CreateThread(nullptr, 0, run, this, 0, nullptr);
}

InputCounts DesktopInput::stop() {
    InterlockedExchange(&stopping_, 1);
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    return counts_;
}

DWORD WINAPI DesktopInput::run(void* self) {
    DesktopInput& input = *static_cast<DesktopInput*>(self);
    while (!input.stopping_) {
        input.act();
        Sleep(kPauseMs);
    }
    return 0;
}

void DesktopInput::act() {
    HWND gallery = galleries_[random_() % galleries_.size()];
    // A menu loop that an earlier move opened would take the input that follows.
    if (!sendAnswered(gallery, kEndMenu, 0)) ++counts_.unanswered;
    switch (random_() % 3) {
        case 0: {
            HWND control = GetDlgItem(gallery, kClickTargets[random_() % std::size(kClickTargets)]);
            RECT client{};
            GetClientRect(control, &client);
            const LPARAM point = MAKELPARAM(random_() % (client.right + 1), random_() % (client.bottom + 1));
            PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, point);
            PostMessageA(control, WM_LBUTTONUP, 0, point);
            ++counts_.clicks;
            break;
        }
        case 1:
            PostMessageA(gallery, WM_NCMOUSEMOVE, HTMENU, menuBarPoint(gallery));
            ++counts_.menuMoves;
            break;
        default:
            if (sendAnswered(gallery, kFocusControl, kFocusTargets[random_() % std::size(kFocusTargets)])) {
                ++counts_.focusChanges;
            } else {
                ++counts_.unanswered;
            }
            break;
    }
}
