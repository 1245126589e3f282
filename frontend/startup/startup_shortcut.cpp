#include "startup/startup_shortcut.h"

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

#include "ground/own_program_file.h"
#include "ground/program_path.h"
#include "startup/startup_shortcut_path.h"

namespace {

// Nothing else of the program needs COM, so the thread enters a single-threaded
// apartment only while a shortcut is read or written; its start stays as it was.
// A thread that is already in another apartment can still make the object.
class ApartmentScope {
public:
    ApartmentScope() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ApartmentScope() {
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    ApartmentScope(const ApartmentScope&) = delete;
    ApartmentScope& operator=(const ApartmentScope&) = delete;

private:
    HRESULT result_;
};

// The shell's link object and its file interface; either may be null when the
// system cannot make them.
class LinkObject {
public:
    LinkObject() {
        if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                       reinterpret_cast<void**>(&link_))))
            link_->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file_));
    }
    ~LinkObject() {
        if (file_ != nullptr) file_->Release();
        if (link_ != nullptr) link_->Release();
    }
    LinkObject(const LinkObject&) = delete;
    LinkObject& operator=(const LinkObject&) = delete;

    IShellLinkW* link() const { return link_; }
    IPersistFile* file() const { return file_; }

private:
    IShellLinkW* link_ = nullptr;
    IPersistFile* file_ = nullptr;
};

std::wstring StartupFolder(int createFlag) {
    wchar_t folder[MAX_PATH];
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_STARTUP | createFlag, nullptr, SHGFP_TYPE_CURRENT, folder)))
        return std::wstring();
    return folder;
}

// A program started by a short (8.3) name still names its file in full, as a
// shortcut made elsewhere would.
std::wstring LongForm(const std::wstring& path) {
    wchar_t full[MAX_PATH];
    const DWORD length = GetLongPathNameW(path.c_str(), full, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(full, length) : path;
}

std::wstring ThisProgram() { return LongForm(OwnProgramFile()); }

std::wstring TargetOf(const std::wstring& shortcut) {
    LinkObject shell;
    if (shell.file() == nullptr || FAILED(shell.file()->Load(shortcut.c_str(), STGM_READ))) return std::wstring();
    wchar_t target[MAX_PATH];
    if (shell.link()->GetPath(target, MAX_PATH, nullptr, 0) != S_OK) return std::wstring();
    return target;
}

}  // namespace

std::wstring StartupShortcutFile() {
    const std::wstring folder = StartupFolder(0);
    return folder.empty() ? folder : StartupShortcutPath(folder);
}

bool StartupShortcutIsOurs() {
    const std::wstring shortcut = StartupShortcutFile();
    if (shortcut.empty()) return false;
    ApartmentScope apartment;
    const std::wstring target = TargetOf(shortcut);
    return !target.empty() && SameFilePath(LongForm(target), ThisProgram());
}

bool CreateStartupShortcut() {
    const std::wstring folder = StartupFolder(CSIDL_FLAG_CREATE);
    if (folder.empty()) return false;
    ApartmentScope apartment;
    LinkObject shell;
    if (shell.file() == nullptr) return false;
    const std::wstring program = ThisProgram();
    return SUCCEEDED(shell.link()->SetPath(program.c_str())) &&
           SUCCEEDED(shell.link()->SetWorkingDirectory(FolderOf(program).c_str())) &&
           SUCCEEDED(shell.file()->Save(StartupShortcutPath(folder).c_str(), TRUE));
}

bool DeleteStartupShortcut() {
    const std::wstring shortcut = StartupShortcutFile();
    return !shortcut.empty() && DeleteFileW(shortcut.c_str()) != 0;
}
