// The shell and message-box calls of the program, reached through one table so that
// in-process tests can see what is asked of the shell without a tray, a viewer or a
// dialog appearing.
#pragma once

#include <windows.h>
#include <shellapi.h>

struct ShellCalls {
    BOOL(WINAPI* notifyIcon)(DWORD message, PNOTIFYICONDATAW data);
    // Wide, for the help document's path; the links are ASCII.
    HINSTANCE(WINAPI* execute)
    (HWND owner, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, INT show);
    INT(WINAPI* about)(HWND owner, LPCWSTR application, LPCWSTR other, HICON icon);
    int(WINAPI* messageBox)(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
    // A second start lets the running copy come to the front.
    BOOL(WINAPI* allowSetForeground)(DWORD processId);
    // This process's TokenElevationType: 1 an ordinary token, 2 elevated, 3 the filtered
    // half of an administrator's split token; 0 where the system has none (XP).
    DWORD (*tokenElevation)();
    // Lets `message` reach `window` from programs of a lower integrity level (Vista on).
    void (*allowLowerMessage)(HWND window, UINT message);
    // The user's UI language, which chooses TOLVANI's when the settings file does not.
    LANGID(WINAPI* userUiLanguage)();
};

constexpr DWORD kOrdinaryToken = 1;
constexpr DWORD kElevatedToken = 2;
constexpr DWORD kFilteredAdministratorToken = 3;

// The system's functions unless a test has put others in.
ShellCalls& Shell();
