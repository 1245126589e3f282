#include "tolvani_run.h"

#include <thread>

#include "app/command_channel.h"
#include "tray/tray_notify.h"

#include "find_window.h"
#include "menu_probe.h"
#include "system_paths.h"
#include "tray_area.h"
#include "wait_until.h"

namespace {

constexpr DWORD kStartMs = 10000;
constexpr DWORD kHandlerMs = 10000;
// The engine's calls behind a command: a repaint that waits on slow windows among them.
constexpr DWORD kEngineWorkMs = 20000;
// A tray handler that opens no menu returns at once; one that does waits for the user.
constexpr DWORD kTrayHandlerMs = 3000;
// An exit: its engine calls, the icon and the unhooking, on a loaded machine.
constexpr DWORD kEndMs = 30000;

std::wstring EngineFile(Engine engine) {
    switch (engine) {
        case Engine::Recording: return Paths().doubleFolder + L"\\full\\ZARVO.dll";
        case Engine::WithoutSetHook: return Paths().doubleFolder + L"\\without_ZARVOSetHook\\ZARVO.dll";
        case Engine::WithoutSetData: return Paths().doubleFolder + L"\\without_ZARVOSetData\\ZARVO.dll";
        case Engine::WithoutUnsetHook: return Paths().doubleFolder + L"\\without_ZARVOUnsetHook\\ZARVO.dll";
        case Engine::WithoutSetExcludedPrograms:
            return Paths().doubleFolder + L"\\without_ZARVOSetExcludedPrograms\\ZARVO.dll";
        case Engine::Real: return Paths().engineFolder + L"\\ZARVO.dll";
        case Engine::Missing: break;
    }
    return L"";
}

// The items' access keys: the program takes WM_COMMAND from its own controls only, so a
// test chooses an item as the user does, from the tray menu.
struct MenuKey {
    ControlId item;
    wchar_t key;
};
const MenuKey kMenuKeys[] = {
    {IDM_SETTINGS, L's'}, {IDM_ABOUT, L'a'}, {IDM_EXCLUDED_PROGRAMS, L'e'},  {IDM_PROGRAM_RULES, L'f'},
    {IDM_STATUS, L'i'},   {IDM_PAUSE, L'p'}, {IDM_START_WITH_WINDOWS, L'w'}, {IDM_RESTART_AS_ADMIN, L'r'},
    {IDM_EXIT, L'x'},
};

}  // namespace

TolvaniRun::TolvaniRun(const wchar_t* scenario, Engine engine)
    : folder_((std::wstring(L"tolvani-") + scenario).c_str()), traysBefore_(TrayIconCount()) {
    CopyFileW(Paths().tolvani.c_str(), exe().c_str(), FALSE);
    const std::wstring engineFile = EngineFile(engine);
    if (!engineFile.empty()) CopyFileW(engineFile.c_str(), file(L"ZARVO.dll").c_str(), FALSE);
}

// Waits for the end itself: a copy still ending when the next test starts holds the
// single-copy mutex, which makes that test's start a second start, and its icon.
TolvaniRun::~TolvaniRun() {
    if (!process_.running()) return;
    if (window_) PostMessageW(window_, WM_CLOSE, 0, 0);
    process_.waitExit(kEndMs);
}

bool TolvaniRun::launch() { return launchCopy(process_); }

bool TolvaniRun::launchCopy(e2e::ChildProcess& copy, const std::wstring& arguments) const {
    return copy.start(L"\"" + exe() + L"\"" + (arguments.empty() ? L"" : L" " + arguments));
}

// The process counts as waiting for input as soon as any of its threads waits for
// messages, and the hooking thread and the UI thread's wait for it do so before the
// load is done; the tray icon is the load's last step.
bool TolvaniRun::start() {
    if (!launch()) return false;
    window_ = e2e::waitForTopWindow(process_.threadId(), kSettingsWindowClass, kStartMs);
    return window_ != nullptr && WaitForInputIdle(process_.handle(), kStartMs) == 0 &&
           e2e::waitUntil([&] { return trayIconsAdded() > 0; }, kStartMs);
}

HWND TolvaniRun::control(ControlId id) const { return e2e::controlOf(window_, id); }

void TolvaniRun::click(ControlId button) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(control(button), BM_CLICK, 0, 0, SMTO_NORMAL, kHandlerMs, &result);
}

void TolvaniRun::command(ControlId item) {
    wchar_t key = 0;
    for (const MenuKey& row : kMenuKeys) {
        if (row.item == item) key = row.key;
    }
    if (key == 0) {
        click(item);
        return;
    }
    // The chosen item runs before the tray handler returns, and so before the send does.
    std::thread tray([&] {
        DWORD_PTR result = 0;
        SendMessageTimeoutW(window_, kTrayCallbackMessage, 1, WM_RBUTTONDOWN, SMTO_NORMAL, kHandlerMs, &result);
    });
    HWND menu = WaitForPopupMenu(GetWindowThreadProcessId(window_, nullptr), kHandlerMs);
    if (menu != nullptr) {
        TypeMenuChar(menu, key);
        WaitMenuClosed(menu);
    }
    tray.join();
}

void TolvaniRun::setCheck(ControlId box, bool ticked) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(control(box), BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0, SMTO_NORMAL, kHandlerMs,
                        &result);
}

bool TolvaniRun::checked(ControlId box) const {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(control(box), BM_GETCHECK, 0, 0, SMTO_NORMAL, kHandlerMs, &result);
    return result == BST_CHECKED;
}

bool TolvaniRun::trayEvent(UINT mouseMessage) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window_, kTrayCallbackMessage, 1, mouseMessage, SMTO_NORMAL, kTrayHandlerMs, &result) !=
           0;
}

void TolvaniRun::postTrayEvent(UINT mouseMessage) { PostMessageW(window_, kTrayCallbackMessage, 1, mouseMessage); }

int TolvaniRun::trayIconsAdded() const { return TrayIconCount() - traysBefore_; }

bool TolvaniRun::engineDone(HWND running) const {
    ChannelRequest request{ChannelCommand::Query, 0};
    COPYDATASTRUCT data{kChannelTag, sizeof request, &request};
    DWORD_PTR done = 0;
    return !SendMessageTimeoutW(running ? running : window_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                                SMTO_NORMAL, kHandlerMs, &done) ||
           done == 1;
}

std::vector<ZarvoCall> TolvaniRun::log(HWND running) const {
    e2e::waitUntil([&] { return engineDone(running); }, kEngineWorkMs);
    return ReadZarvoLog(file(L"ZARVO.LOG"));
}

std::string Describe(const std::vector<ZarvoCall>& calls) {
    std::string text;
    for (const ZarvoCall& call : calls) {
        text += "\n  " + call.name;
        for (int32_t value : call.values) text += ' ' + std::to_string(value);
        if (call.hasText) text += " (" + std::to_string(call.text.size()) + " characters)";
    }
    return calls.empty() ? "\n  (no calls)" : text;
}

std::vector<std::string> Names(const std::vector<ZarvoCall>& calls) {
    std::vector<std::string> names;
    for (const ZarvoCall& call : calls) names.push_back(call.name);
    return names;
}
