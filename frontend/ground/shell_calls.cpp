#include "ground/shell_calls.h"

namespace {

DWORD ReadTokenElevation() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return 0;
    TOKEN_ELEVATION_TYPE type{};
    DWORD size = 0;
    const BOOL read = GetTokenInformation(token, TokenElevationType, &type, sizeof type, &size);
    CloseHandle(token);
    return read ? static_cast<DWORD>(type) : 0;
}

// Looked up at run time: XP has neither function and must still load the program.
// The window's own filter where there is one (7 on), else the process's (Vista).
void AllowMessageFromLowerLevels(HWND window, UINT message) {
    using WindowFilter = BOOL(WINAPI*)(HWND, UINT, DWORD, void*);
    using ProcessFilter = BOOL(WINAPI*)(UINT, DWORD);
    constexpr DWORD kAllow = 1;  // MSGFLT_ALLOW and MSGFLT_ADD alike
    HMODULE user = GetModuleHandleW(L"user32.dll");
    if (user == nullptr) return;
    if (auto windowFilter = reinterpret_cast<WindowFilter>(
            reinterpret_cast<void*>(GetProcAddress(user, "ChangeWindowMessageFilterEx")))) {
        windowFilter(window, message, kAllow, nullptr);
    } else if (auto processFilter = reinterpret_cast<ProcessFilter>(
                   reinterpret_cast<void*>(GetProcAddress(user, "ChangeWindowMessageFilter")))) {
        processFilter(message, kAllow);
    }
}

}  // namespace

ShellCalls& Shell() {
    static ShellCalls calls{Shell_NotifyIconW,
                            ShellExecuteW,
                            ShellAboutW,
                            MessageBoxW,
                            AllowSetForegroundWindow,
                            ReadTokenElevation,
                            AllowMessageFromLowerLevels,
                            GetUserDefaultUILanguage};
    return calls;
}
