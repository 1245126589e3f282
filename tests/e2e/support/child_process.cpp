#include "child_process.h"

#include "wait_until.h"

namespace e2e {

std::string windowsPath(const std::string& path) {
    if (path.empty() || path[0] != '/') return path;
    std::string result = "Z:" + path;
    for (char& c : result)
        if (c == '/') c = '\\';
    return result;
}

ChildProcess::~ChildProcess() {
    terminate();
    closeInput();
    if (output_) CloseHandle(output_);
    if (info_.hThread) CloseHandle(info_.hThread);
    if (info_.hProcess) CloseHandle(info_.hProcess);
}

bool ChildProcess::start(const std::string& commandLine, bool pipes) {
    std::wstring wide(static_cast<size_t>(MultiByteToWideChar(CP_ACP, 0, commandLine.c_str(), -1, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_ACP, 0, commandLine.c_str(), -1, &wide[0], static_cast<int>(wide.size()));
    wide.pop_back();
    return start(wide, pipes);
}

bool ChildProcess::start(const std::wstring& commandLine, bool pipes) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    HANDLE childIn = nullptr, childOut = nullptr;
    if (pipes) {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        if (!CreatePipe(&childIn, &input_, &inherit, 0) || !CreatePipe(&output_, &childOut, &inherit, 0)) return false;
        SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
        SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = childIn;
        startup.hStdOutput = childOut;
        startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    }
    std::wstring mutableLine = commandLine;
    BOOL started =
        CreateProcessW(nullptr, &mutableLine[0], nullptr, nullptr, pipes, 0, nullptr, nullptr, &startup, &info_);
    if (childIn) CloseHandle(childIn);
    if (childOut) CloseHandle(childOut);
    return started != FALSE;
}

bool ChildProcess::running() const { return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT; }

bool ChildProcess::writeLine(const std::string& line) {
    std::string text = line + "\n";
    DWORD written = 0;
    return input_ && WriteFile(input_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
           written == text.size();
}

bool ChildProcess::readLine(std::string& line, DWORD timeoutMs) {
    if (!output_) return false;
    bool closed = false;
    auto haveLine = [&] {
        if (pending_.find('\n') != std::string::npos) return true;
        DWORD available = 0;
        if (!PeekNamedPipe(output_, nullptr, 0, nullptr, &available, nullptr)) {
            closed = true;
            return true;
        }
        if (available == 0) return false;
        std::string chunk(available, '\0');
        DWORD got = 0;
        if (ReadFile(output_, &chunk[0], available, &got, nullptr)) pending_.append(chunk, 0, got);
        return pending_.find('\n') != std::string::npos;
    };
    if (!waitUntil(haveLine, timeoutMs) || closed) return false;
    size_t end = pending_.find('\n');
    line = pending_.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    pending_.erase(0, end + 1);
    return true;
}

long ChildProcess::waitExit(DWORD timeoutMs) {
    if (!info_.hProcess || WaitForSingleObject(info_.hProcess, timeoutMs) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    return static_cast<long>(code);
}

void ChildProcess::closeInput() {
    if (input_) CloseHandle(input_);
    input_ = nullptr;
}

void ChildProcess::terminate() {
    if (running()) {
        TerminateProcess(info_.hProcess, 1);
        WaitForSingleObject(info_.hProcess, kDefaultTimeoutMs);
    }
}

}  // namespace e2e
