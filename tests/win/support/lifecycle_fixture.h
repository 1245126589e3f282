// A settings window of its own for each test, started from a given settings file,
// with the shell calls recorded and the engine double's log at hand.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <string>
#include <vector>

#include "common/zarvo.h"
#include "window/control_ids.h"
#include "zarvo_log.h"

struct NotifyCall {
    DWORD message;
    NOTIFYICONDATAW record;    // the first cbSize bytes as handed over, the rest zero
    size_t engineCallsBefore;  // lines in the engine log at the time of the call
};
struct ExecuteCall {
    HWND owner;
    std::wstring operation, file;
    bool nullParameters;
    std::wstring directory;
    int show;
    std::wstring parameters;
};
struct AboutCall {
    HWND owner;
    std::wstring application, other;
    HICON icon;
};
struct MessageBoxCall {
    HWND owner;
    std::wstring text, caption;
    UINT type;
};

struct ShellRecord {
    std::vector<NotifyCall> notify;  // passed on to the real tray
    std::vector<ExecuteCall> execute;
    std::vector<AboutCall> about;
    std::vector<MessageBoxCall> messageBox;
    std::vector<DWORD> allowForeground;  // the processes let come to the front
    DWORD tokenElevation = 1;            // what the program is told of its token
    std::vector<UINT> allowedLowerMessages;
    bool realAbout = false;  // pass ShellAboutW on to the system
    // What the next shell executions answer, in order; 42 (success) once they run out.
    std::vector<INT_PTR> executeResults;
    int messageBoxAnswer = IDOK;
    LANGID uiLanguage = 0x0411;  // what the program is told of the user's UI language
    // Run once inside the next NIM_DELETE, where the shell's send lets sent messages in.
    std::function<void()> duringIconDeletion;
};
ShellRecord& Recorded();
// The token the next LiveForm's program is told it has (ShellCalls::tokenElevation);
// an ordinary one after it.
void NextStartWithToken(DWORD elevationType);
// The Language key the next LiveForm's file gets (nullptr: none; only where it writes
// a file) and the UI language its program is told of; "ja" and Japanese after it.
void NextStartInLanguage(const wchar_t* keyValue, LANGID uiLanguage);

// The window loaded (hidden) as the program loads it; the settings file is written
// first, or is missing for a null record, with the ExcludedPrograms value when one is
// given. Destroyed, if still there, at the end.
class LiveForm {
public:
    // startPaused: as a start with Shift held.
    explicit LiveForm(const StyleSettings* fileRecord, const wchar_t* excludedValue = nullptr,
                      bool startPaused = false);
    ~LiveForm();
    LiveForm(const LiveForm&) = delete;
    LiveForm& operator=(const LiveForm&) = delete;

    HWND window() const { return window_; }
    HICON icon() const;

private:
    HWND window_;
};

std::wstring TestFolderPath();  // the test program's folder, with a trailing backslash
std::wstring IniPath();
// On the thread that started the window, once the engine thread has run what it was
// handed (that thread's messages taken meanwhile, as the program's loop takes them);
// at once on any other thread.
std::vector<ZarvoCall> EngineLog();
// A start's calls: the excluded programs, the program rules, then the hooks.
constexpr size_t kStartCalls = 3;
// Run once inside the engine double's next call of `call` ("ZARVOSetHook",
// "ZARVOSetData" or "ZARVOUnsetHook"), after it is logged, on the calling thread: the
// engine thread, or the hooking thread for the hooks.
void DuringNextCall(const char* call, std::function<void()> action);
void DuringNextSetData(std::function<void()> action);
std::string ReadBytes(const std::wstring& path);
StyleSettings ReadFileRecord();

// Messages of the test thread for a while, as the program's loop handles them.
void Pump(DWORD milliseconds = 30);
// Pumps until the condition holds; false when the time runs out first.
template <typename Condition>
bool PumpUntil(Condition condition, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start >= timeoutMs) return false;
        Pump(5);
    }
    return true;
}

// A click as a button reports it.
void Click(ControlId id);
// A command as the user gives it: a control of `window` with that identifier reports a
// click (a WM_COMMAND naming it, the only kind the program's windows take), and an item
// of the settings window's menu runs as chosen there.
void SendCommand(HWND window, int id);

struct PopupSeen {
    int count = 0;
    UINT defaultItem = 0;
};
enum class PopupAnswer { Cancel, AccessKeyX, AccessKeyW, AccessKeyP, Leave };  // Leave: to the test's own answer
// Menus opened on the test thread from now on, each answered at once.
PopupSeen& WatchPopups(PopupAnswer answer);

// A record with a value in every field, some of which no control can show.
StyleSettings UnusualRecord(int32_t exitFlag);
bool SameRecord(const StyleSettings& a, const StyleSettings& b);
