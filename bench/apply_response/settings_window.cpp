#include "settings_window.h"

#include "app/command_channel.h"

#include "find_window.h"
#include "wait_until.h"

namespace {

constexpr DWORD kStartMs = 20000;
constexpr DWORD kAnswerMs = 10000;

}  // namespace

SettingsWindow::~SettingsWindow() {
    if (window_) PostMessageW(window_, WM_CLOSE, 0, 0);
    process_.waitExit(kAnswerMs);
}

bool SettingsWindow::start(const std::string& exe) {
    if (!process_.start("\"" + exe + "\"")) return false;
    window_ = e2e::waitForTopWindow(process_.threadId(), "TolvaniSettingsWindow", kStartMs);
    if (!window_ || WaitForInputIdle(process_.handle(), kStartMs) != 0) return false;
    // Shown as "設定(&S)..." shows it, asked for over the command channel; the command
    // runs in a later turn of the program's loop.
    ChannelRequest request{ChannelCommand::Show, 0};
    COPYDATASTRUCT data{kChannelTag, sizeof request, &request};
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, kStartMs,
                               &result) &&
           result != 0 && e2e::waitUntil([&] { return IsWindowVisible(window_) != FALSE; }, kStartMs);
}

HWND SettingsWindow::control(ControlId id) const { return e2e::controlOf(window_, id); }

bool SettingsWindow::setCheck(ControlId box, bool ticked) const {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(control(box), BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0, SMTO_NORMAL,
                               kAnswerMs, &result) != 0;
}

bool SettingsWindow::checked(HWND box) const {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(box, BM_GETCHECK, 0, 0, SMTO_NORMAL, kAnswerMs, &result) && result == BST_CHECKED;
}
