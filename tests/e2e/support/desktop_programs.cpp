#include "desktop_programs.h"

#include <cstdio>

#include "wait_until.h"

namespace {

constexpr DWORD kCloseMs = 5000;
constexpr DWORD kSettleAnswerMs = 1000;

BOOL CALLBACK CollectVisible(HWND window, LPARAM list) {
    if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

std::vector<HWND> VisibleTopLevelWindows() {
    std::vector<HWND> windows;
    EnumWindows(CollectVisible, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

bool Answers(HWND window, DWORD timeoutMs) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, timeoutMs, &result) != 0;
}

DWORD ProcessOf(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process;
}

std::string Describe(HWND window) {
    char className[64] = "", title[64] = "";
    GetClassNameA(window, className, sizeof className);
    GetWindowTextA(window, title, sizeof title);
    char text[200];
    std::snprintf(text, sizeof text, "%s '%s' (pid %lu)", className, title,
                  static_cast<unsigned long>(ProcessOf(window)));
    return text;
}

bool Running(DWORD processId) {
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    if (!process) return false;
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

}  // namespace

const std::vector<std::wstring> kWineDesktopPrograms = {
    L"explorer.exe", L"winefile.exe", L"regedit.exe",  L"taskmgr.exe",     L"winecfg.exe",
    L"control.exe",  L"notepad.exe",  L"oleview.exe",  L"uninstaller.exe", L"winemine.exe",
    L"clock.exe",    L"progman.exe",  L"winhlp32.exe", L"msinfo32.exe",
};

DesktopPrograms::DesktopPrograms(const std::vector<std::wstring>& programs, DWORD timeoutMs) {
    for (HWND window : VisibleTopLevelWindows()) before_.insert(window);
    for (const std::wstring& program : programs) {
        std::wstring commandLine = program;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info{};
        if (CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
            CloseHandle(info.hThread);
            CloseHandle(info.hProcess);
        }
    }
    // Some programs start another process for their window (control.exe), so the
    // windows are counted, not the processes.
    e2e::waitUntil(
        [&] {
            windows_.clear();
            for (HWND window : VisibleTopLevelWindows()) {
                if (before_.count(window) == 0 && Answers(window, kSettleAnswerMs)) windows_.push_back(window);
            }
            return windows_.size() >= programs.size();
        },
        timeoutMs);
    for (HWND window : windows_) {
        processes_.push_back(ProcessOf(window));
        names_.push_back(Describe(window));
    }
}

DesktopPrograms::~DesktopPrograms() {
    for (HWND window : VisibleTopLevelWindows()) {
        if (before_.count(window) == 0) PostMessageW(window, WM_CLOSE, 0, 0);
    }
    for (DWORD processId : processes_) {
        HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId);
        if (!process) continue;
        if (WaitForSingleObject(process, kCloseMs) == WAIT_TIMEOUT) TerminateProcess(process, 1);
        CloseHandle(process);
    }
}

std::vector<std::string> DesktopPrograms::gone() const {
    std::vector<std::string> gone;
    for (size_t i = 0; i < windows_.size(); ++i) {
        if (!IsWindow(windows_[i]) || !Running(processes_[i])) gone.push_back(names_[i]);
    }
    return gone;
}

std::vector<std::string> DesktopPrograms::notAnswering(DWORD timeoutMs) const {
    std::vector<std::string> silent;
    for (HWND window : windows_) {
        if (IsWindow(window) && !Answers(window, timeoutMs)) silent.push_back(Describe(window));
    }
    return silent;
}

std::vector<std::string> WindowsNotAnswering(DWORD timeoutMs) {
    std::vector<std::string> silent;
    for (HWND window : VisibleTopLevelWindows()) {
        if (!Answers(window, timeoutMs)) silent.push_back(Describe(window));
    }
    return silent;
}
