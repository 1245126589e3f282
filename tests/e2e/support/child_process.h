// A program started for a test, ended with the test if it is still running.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

// "/a/b" (a path of the machine Wine runs on) as the Windows path "Z:\a\b";
// other text unchanged.
std::string windowsPath(const std::string& path);

class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // With `pipes`, the child's standard input and output are ours to write and read.
    bool start(const std::string& commandLine, bool pipes = false);
    // The same for a command line that the ANSI code page may not hold.
    bool start(const std::wstring& commandLine, bool pipes = false);
    bool running() const;
    bool writeLine(const std::string& line);
    // One line of the child's output without its end; false when none comes in time.
    bool readLine(std::string& line, DWORD timeoutMs);
    // The exit code, or -1 when the child is still running after `timeoutMs`.
    long waitExit(DWORD timeoutMs);
    void closeInput();
    void terminate();

    DWORD processId() const { return info_.dwProcessId; }
    DWORD threadId() const { return info_.dwThreadId; }
    HANDLE handle() const { return info_.hProcess; }

private:
    PROCESS_INFORMATION info_{};
    HANDLE input_ = nullptr;   // our end of the child's standard input
    HANDLE output_ = nullptr;  // our end of the child's standard output
    std::string pending_;      // output read but not yet returned
};

}  // namespace e2e
