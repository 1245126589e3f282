#include "lifecycle_fixture.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <utility>

#include "app/controller.h"
#include "app/message_dispatch.h"
#include "engine_link/engine_thread.h"
#include "ground/ansi_text.h"
#include "ground/language_choice.h"
#include "ground/shell_calls.h"
#include "settings/language_key.h"
#include "settings/logon_name.h"
#include "settings/settings_file.h"
#include "window/settings_window.h"
#include "zarvo_double_hook.h"

namespace {

std::vector<ZarvoCall> LoggedSoFar() { return ReadZarvoLog(TestFolderPath() + L"ZARVO.LOG"); }

BOOL WINAPI RecordNotify(DWORD message, PNOTIFYICONDATAW data) {
    NotifyCall call{message, NOTIFYICONDATAW{}, LoggedSoFar().size()};
    std::memcpy(&call.record, data, data->cbSize < sizeof call.record ? data->cbSize : sizeof call.record);
    Recorded().notify.push_back(call);
    const BOOL done = Shell_NotifyIconW(message, data);
    if (message == NIM_DELETE && Recorded().duringIconDeletion) std::exchange(Recorded().duringIconDeletion, {})();
    return done;
}

HINSTANCE WINAPI RecordExecute(HWND owner, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory,
                               INT show) {
    Recorded().execute.push_back({owner, operation ? operation : L"(null)", file ? file : L"(null)",
                                  parameters == nullptr, directory ? directory : L"(null)", show,
                                  parameters ? parameters : L""});
    std::vector<INT_PTR>& results = Recorded().executeResults;
    INT_PTR result = 42;
    if (!results.empty()) {
        result = results.front();
        results.erase(results.begin());
    }
    return reinterpret_cast<HINSTANCE>(result);
}

INT WINAPI RecordAbout(HWND owner, LPCWSTR application, LPCWSTR other, HICON icon) {
    Recorded().about.push_back({owner, application, other, icon});
    return Recorded().realAbout ? ShellAboutW(owner, application, other, icon) : 7;
}

int WINAPI RecordMessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    Recorded().messageBox.push_back({owner, text, caption, type});
    return Recorded().messageBoxAnswer;
}

BOOL WINAPI RecordAllowForeground(DWORD processId) {
    Recorded().allowForeground.push_back(processId);
    return AllowSetForegroundWindow(processId);
}

DWORD g_nextToken = kOrdinaryToken;
DWORD g_uiThread = 0;

DWORD RecordedTokenElevation() { return Recorded().tokenElevation; }

const wchar_t* g_nextLanguage = L"ja";
LANGID g_nextUiLanguage = kJapanese;
LANGID WINAPI RecordedUiLanguage() { return Recorded().uiLanguage; }

void RecordAllowLowerMessage(HWND, UINT message) { Recorded().allowedLowerMessages.push_back(message); }

// By call name; the double hands the name back as the action's context.
std::map<std::string, std::function<void()>> g_duringCall;

void RunDuringCall(void* call) { std::exchange(g_duringCall[static_cast<const char*>(call)], {})(); }

void DrainQuitMessage() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {}
}

PopupSeen g_popups;
PopupAnswer g_answer = PopupAnswer::Cancel;

LRESULT CALLBACK WatchSentMessages(int code, WPARAM wParam, LPARAM lParam) {
    const CWPSTRUCT& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent.message == WM_INITMENUPOPUP) {
        ++g_popups.count;
        g_popups.defaultItem = GetMenuDefaultItem(reinterpret_cast<HMENU>(sent.wParam), FALSE, 0);
        switch (g_answer) {
            case PopupAnswer::Cancel: PostMessageW(sent.hwnd, WM_CANCELMODE, 0, 0); break;
            case PopupAnswer::AccessKeyX: PostMessageW(sent.hwnd, WM_KEYDOWN, 'X', 0); break;
            case PopupAnswer::AccessKeyW: PostMessageW(sent.hwnd, WM_KEYDOWN, 'W', 0); break;
            case PopupAnswer::AccessKeyP: PostMessageW(sent.hwnd, WM_KEYDOWN, 'P', 0); break;
            case PopupAnswer::Leave: break;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Wine hides its tray window when the last icon goes, and hiding a window without a
// window manager waits two seconds for one; an icon of the test's own keeps it open.
void KeepTrayOpen() {
    static HWND keeper = [] {
        HWND window = CreateWindowExW(0, L"STATIC", L"tray keeper", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
        NOTIFYICONDATAA icon{};
        icon.cbSize = NOTIFYICONDATAA_V1_SIZE;
        icon.hWnd = window;
        icon.uID = 1;
        icon.uFlags = NIF_ICON;
        icon.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
        Shell_NotifyIconA(NIM_ADD, &icon);
        return window;
    }();
    (void)keeper;
}

}  // namespace

void NextStartWithToken(DWORD elevationType) { g_nextToken = elevationType; }

void NextStartInLanguage(const wchar_t* keyValue, LANGID uiLanguage) {
    g_nextLanguage = keyValue;
    g_nextUiLanguage = uiLanguage;
}

ShellRecord& Recorded() {
    static ShellRecord record;
    return record;
}

LiveForm::LiveForm(const StyleSettings* fileRecord, const wchar_t* excludedValue, bool startPaused) {
    DeleteFileW((TestFolderPath() + L"ZARVO.LOG").c_str());
    DeleteFileW((TestFolderPath() + L"ZARVOSetData.INI").c_str());
    DeleteFileW(IniPath().c_str());
    if (fileRecord != nullptr) SaveSettingsTo(IniPath(), GetLogonName(), *fileRecord);
    // The tests read the Japanese texts: the file chooses them, or, with no file, the
    // UI language.
    if (fileRecord != nullptr && g_nextLanguage != nullptr) SaveLanguageKey(g_nextLanguage);
    if (excludedValue != nullptr)
        WritePrivateProfileStringW(FromAnsi(GetLogonName()).c_str(), L"ExcludedPrograms", excludedValue,
                                   IniPath().c_str());
    KeepTrayOpen();
    Recorded() = ShellRecord{};
    Recorded().tokenElevation = std::exchange(g_nextToken, kOrdinaryToken);
    Recorded().uiLanguage = std::exchange(g_nextUiLanguage, kJapanese);
    g_nextLanguage = L"ja";
    Shell() = ShellCalls{
        RecordNotify,           RecordExecute,           RecordAbout,       RecordMessageBox, RecordAllowForeground,
        RecordedTokenElevation, RecordAllowLowerMessage, RecordedUiLanguage};
    g_uiThread = GetCurrentThreadId();
    window_ = controller::Start(GetModuleHandleW(nullptr), startPaused);
}

LiveForm::~LiveForm() {
    if (IsWindow(window_)) DestroyWindow(window_);
    Pump(0);
    DrainQuitMessage();
    DeleteFileW(IniPath().c_str());
}

HICON LiveForm::icon() const { return reinterpret_cast<HICON>(SendMessageW(window_, WM_GETICON, ICON_BIG, 0)); }

std::wstring TestFolderPath() {
    wchar_t path[MAX_PATH];
    std::wstring folder(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
    return folder.erase(folder.find_last_of(L'\\') + 1);
}

std::wstring IniPath() { return GetIniPath(); }

// On the test's own thread, the program's UI thread, what the program has handed the
// engine thread so far has run first; elsewhere (inside an engine call), what has
// been logged until then.
std::vector<ZarvoCall> EngineLog() {
    if (GetCurrentThreadId() == g_uiThread) PumpUntil(engine_thread::Idle, 20000);
    return LoggedSoFar();
}

void DuringNextCall(const char* call, std::function<void()> action) {
    HMODULE engine = LoadLibraryW((TestFolderPath() + L"ZARVO.dll").c_str());  // the one the program binds
    const auto arm = reinterpret_cast<ZarvoDoubleDuringNextCallProc>(
        reinterpret_cast<void*>(GetProcAddress(engine, kZarvoDoubleDuringNextCall)));
    g_duringCall[call] = std::move(action);
    arm(call, RunDuringCall, const_cast<char*>(call));
}

void DuringNextSetData(std::function<void()> action) { DuringNextCall("ZARVOSetData", std::move(action)); }

std::string ReadBytes(const std::wstring& path) {
    std::string bytes;
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (file == nullptr) return bytes;
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, n);
    std::fclose(file);
    return bytes;
}

StyleSettings ReadFileRecord() {
    StyleSettings settings{};
    LoadSettingsFrom(IniPath(), GetLogonName(), settings);
    return settings;
}

void Pump(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) continue;
            if (TranslateDialogKeys(msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (GetTickCount() - start >= milliseconds) return;
        Sleep(1);
    }
}

void Click(ControlId id) { SendMessageW(settings_window::Control(id), BM_CLICK, 0, 0); }

namespace {

struct ControlSearch {
    int id;
    HWND found;
};

BOOL CALLBACK MatchControl(HWND child, LPARAM searchAddress) {
    auto& search = *reinterpret_cast<ControlSearch*>(searchAddress);
    if (GetDlgCtrlID(child) != search.id) return TRUE;
    search.found = child;
    return FALSE;
}

}  // namespace

void SendCommand(HWND window, int id) {
    ControlSearch search{id, nullptr};
    EnumChildWindows(window, MatchControl, reinterpret_cast<LPARAM>(&search));
    if (search.found != nullptr) {
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(search.found));
    } else if (window == settings_window::Window()) {
        settings_window::ChooseMenuItem(static_cast<ControlId>(id));
    }
}

PopupSeen& WatchPopups(PopupAnswer answer) {
    static HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, WatchSentMessages, nullptr, GetCurrentThreadId());
    (void)hook;
    g_popups = PopupSeen{};
    g_answer = answer;
    return g_popups;
}

StyleSettings UnusualRecord(int32_t exitFlag) {
    StyleSettings settings{};
    int32_t next = 0x101;
#define ZARVO_FILL_FIELD(name) settings.name = next, next += 0x100;
    ZARVO_SETTINGS_FIELDS(ZARVO_FILL_FIELD)
#undef ZARVO_FILL_FIELD
    settings.boLVFlag = 1;
    settings.dwLVExStyle = 0x7FFFFFFF;  // bits no check box stands for
    settings.iLVAutoWidth = 5;          // neither option
    settings.dwTCExStyle2 = -3;
    settings.boExitFlag = exitFlag;
    return settings;
}

bool SameRecord(const StyleSettings& a, const StyleSettings& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
