// A folder nested so deep that a file in it has a path of a chosen length, longer than
// the 260 characters of MAX_PATH; made and removed through \\?\ paths, which the system
// takes at any length. A copy of a program there is a program of such a path, started
// below the Win32 layer, whose process creation takes no path past MAX_PATH.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// A started program: its process and thread handles are the caller's to close.
struct StartedProgram {
    HANDLE process = nullptr;
    HANDLE thread = nullptr;
    DWORD processId = 0;
};

// The program at `path` (of any length) with `arguments`, through ntdll's own process
// creation; no process when it fails.
inline StartedProgram StartAtWholePath(const std::wstring& path, const std::wstring& arguments) {
    struct CountedString {
        USHORT length;
        USHORT capacity;
        PWSTR text;
    };
    struct ProcessInformation {
        ULONG size;
        HANDLE process;
        HANDLE thread;
        HANDLE clientProcess;
        HANDLE clientThread;
        BYTE image[256];  // the image's description, unread
    };
    using MakeParameters =
        LONG(NTAPI*)(void** parameters, CountedString* image, CountedString* dllPath, CountedString* folder,
                     CountedString* commandLine, void* environment, CountedString* title, CountedString* desktop,
                     CountedString* shell, CountedString* runtime, ULONG flags);
    using CreateProcess = LONG(NTAPI*)(CountedString * ntPath, ULONG attributes, void* parameters,
                                       void* processSecurity, void* threadSecurity, HANDLE parent, BOOLEAN inherit,
                                       HANDLE debugPort, HANDLE token, ProcessInformation* information);
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const auto makeParameters = reinterpret_cast<MakeParameters>(
        reinterpret_cast<void (*)()>(GetProcAddress(ntdll, "RtlCreateProcessParametersEx")));
    const auto createProcess =
        reinterpret_cast<CreateProcess>(reinterpret_cast<void (*)()>(GetProcAddress(ntdll, "RtlCreateUserProcess")));
    const auto destroyParameters = reinterpret_cast<LONG(NTAPI*)(void*)>(
        reinterpret_cast<void (*)()>(GetProcAddress(ntdll, "RtlDestroyProcessParameters")));
    if (!makeParameters || !createProcess || !destroyParameters) return {};
    const auto counted = [](std::wstring& text) {
        const USHORT bytes = static_cast<USHORT>(text.size() * sizeof(wchar_t));
        return CountedString{bytes, bytes, &text[0]};
    };
    std::wstring image = path;
    std::wstring ntPath = L"\\??\\" + path;
    std::wstring commandLine = L"\"" + path + L"\" " + arguments;
    CountedString imageText = counted(image), ntPathText = counted(ntPath), lineText = counted(commandLine);
    void* parameters = nullptr;
    constexpr ULONG kNormalized = 1;
    if (makeParameters(&parameters, &imageText, nullptr, nullptr, &lineText, nullptr, nullptr, nullptr, nullptr,
                       nullptr, kNormalized) < 0)
        return {};
    ProcessInformation information{};
    information.size = sizeof information;
    const LONG status =
        createProcess(&ntPathText, 0, parameters, nullptr, nullptr, nullptr, FALSE, nullptr, nullptr, &information);
    destroyParameters(parameters);
    if (status < 0) return {};
    ResumeThread(information.thread);
    return StartedProgram{information.process, information.thread, GetProcessId(information.process)};
}

// A process so started has no input-idle event to wait on: this waits, bounded, until
// it shows a top-level window.
inline bool WaitForWindowOf(const StartedProgram& program, DWORD timeoutMs) {
    struct Search {
        DWORD processId;
        bool found;
        static BOOL CALLBACK Visit(HWND window, LPARAM param) {
            auto& search = *reinterpret_cast<Search*>(param);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == search.processId && IsWindowVisible(window)) search.found = true;
            return !search.found;
        }
    };
    const DWORD start = GetTickCount();
    for (;;) {
        Search search{program.processId, false};
        EnumWindows(Search::Visit, reinterpret_cast<LPARAM>(&search));
        if (search.found) return true;
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(20);
    }
}

class DeepFolder {
public:
    // `file` is the name the path of `pathLength` characters ends in.
    DeepFolder(const wchar_t* name, const std::wstring& file, size_t pathLength) {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        std::wstring folder = std::wstring(temp) + name + L"-" + std::to_wstring(GetCurrentProcessId());
        Make(folder);
        const size_t folderLength = pathLength - 1 - file.size();
        while (folder.size() < folderLength) {
            const size_t left = folderLength - folder.size() - 1;
            // Folders of 60 characters, the last of what is left.
            const size_t segment = left > 100 ? 60 : left;
            Make(folder + L"\\" + std::wstring(segment, static_cast<wchar_t>(L'a' + folders_.size() % 26)));
            folder = folders_.back();
        }
        file_ = folder + L"\\" + file;
    }
    ~DeepFolder() {
        for (const std::wstring& copy : copies_) DeleteFileW(Long(copy).c_str());
        for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder)
            RemoveDirectoryW(Long(*folder).c_str());
    }
    DeepFolder(const DeepFolder&) = delete;
    DeepFolder& operator=(const DeepFolder&) = delete;

    // The path of `pathLength` characters.
    const std::wstring& file() const { return file_; }
    bool copyFrom(const std::wstring& source) {
        copies_.push_back(file_);
        return CopyFileW(source.c_str(), Long(file_).c_str(), FALSE) != FALSE;
    }

private:
    static std::wstring Long(const std::wstring& path) { return L"\\\\?\\" + path; }
    void Make(const std::wstring& folder) {
        CreateDirectoryW(Long(folder).c_str(), nullptr);
        folders_.push_back(folder);
    }

    std::vector<std::wstring> folders_;
    std::vector<std::wstring> copies_;
    std::wstring file_;
};
