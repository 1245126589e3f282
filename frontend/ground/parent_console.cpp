#include "ground/parent_console.h"

#include <windows.h>

namespace {

// Looked up at run time, so the program loads wherever kernel32 lacks it. Refused as
// denied when this process has a console already: Wine hands a window program its
// starter's console itself.
bool AttachToParentConsole() {
    using Attach = BOOL(WINAPI*)(DWORD);
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const auto attach = kernel != nullptr
                            ? reinterpret_cast<Attach>(reinterpret_cast<void*>(GetProcAddress(kernel, "AttachConsole")))
                            : nullptr;
    return attach != nullptr && (attach(ATTACH_PARENT_PROCESS) != FALSE || GetLastError() == ERROR_ACCESS_DENIED);
}

// The console takes its line ends whole.
std::wstring WithConsoleLineEnds(const std::wstring& text) {
    std::wstring lines;
    for (wchar_t c : text) {
        if (c == L'\n') lines += L'\r';
        lines += c;
    }
    return lines;
}

}  // namespace

// The prompt has already come back (a window program is not waited for), so the text
// starts on a line of its own. The console's own buffer, not the standard handles,
// which a window program started from a prompt does not get.
bool WriteToParentConsole(const std::wstring& text) {
    if (!AttachToParentConsole()) return false;
    HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) {
        FreeConsole();
        return false;
    }
    const std::wstring lines = L"\r\n" + WithConsoleLineEnds(text) + L"\r\n";
    DWORD written = 0;
    const BOOL done = WriteConsoleW(console, lines.c_str(), static_cast<DWORD>(lines.size()), &written, nullptr);
    CloseHandle(console);
    FreeConsole();
    return done != FALSE;
}
