#include "startup/startup_shortcut.h"

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

#include <string>

#include "ground/own_program_file.h"
#include "ground/sibling_paths.h"
#include "startup/startup_shortcut_path.h"

namespace {

// Nothing else of the program needs COM: OLE32.dll is loaded, from the system folder,
// only when the menu item first reads or writes a shortcut, so a start does not map it.
struct Ole {
    HRESULT(WINAPI* initialize)(void*, DWORD) = nullptr;
    void(WINAPI* uninitialize)() = nullptr;
    HRESULT(WINAPI* createInstance)(REFCLSID, IUnknown*, DWORD, REFIID, void**) = nullptr;
};

template <typename Proc>
void Find(HMODULE library, const char* name, Proc& proc) {
    proc = reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

const Ole* LoadedOle() {
    static Ole ole;
    static bool tried = false;
    if (!tried) {
        tried = true;
        wchar_t folder[MAX_PATH];
        const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
        HMODULE library = length > 0 && length < MAX_PATH
                              ? LoadLibraryW((std::wstring(folder, length) + L"\\ole32.dll").c_str())
                              : nullptr;
        if (library != nullptr) {
            Find(library, "CoInitializeEx", ole.initialize);
            Find(library, "CoUninitialize", ole.uninitialize);
            Find(library, "CoCreateInstance", ole.createInstance);
        }
    }
    return ole.initialize != nullptr && ole.uninitialize != nullptr && ole.createInstance != nullptr ? &ole : nullptr;
}

// The thread enters a single-threaded apartment only while a shortcut is read or
// written; its start stays as it was. A thread that is already in another apartment
// can still make the object.
class ApartmentScope {
public:
    explicit ApartmentScope(const Ole& ole) : ole_(ole), result_(ole.initialize(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ApartmentScope() {
        if (SUCCEEDED(result_)) ole_.uninitialize();
    }
    ApartmentScope(const ApartmentScope&) = delete;
    ApartmentScope& operator=(const ApartmentScope&) = delete;

private:
    const Ole& ole_;
    HRESULT result_;
};

// The shell's link object and its file interface; either may be null when the
// system cannot make them.
class LinkObject {
public:
    explicit LinkObject(const Ole& ole) {
        if (SUCCEEDED(ole.createInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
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

std::wstring TargetOf(const Ole& ole, const std::wstring& shortcut) {
    LinkObject shell(ole);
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
    const Ole* ole = LoadedOle();
    if (shortcut.empty() || ole == nullptr) return false;
    ApartmentScope apartment(*ole);
    const std::wstring target = TargetOf(*ole, shortcut);
    return !target.empty() && SameFilePath(LongForm(target), ThisProgram());
}

bool CreateStartupShortcut() {
    const std::wstring folder = StartupFolder(CSIDL_FLAG_CREATE);
    const Ole* ole = LoadedOle();
    if (folder.empty() || ole == nullptr) return false;
    ApartmentScope apartment(*ole);
    LinkObject shell(*ole);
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
