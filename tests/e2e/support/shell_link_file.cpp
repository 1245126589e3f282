#include "shell_link_file.h"

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

namespace e2e {
namespace {

// Runs `use` with the link object and its file interface, in an apartment of the
// calling thread for that long.
template <typename Use>
bool WithShellLink(Use use) {
    const HRESULT apartment = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    bool done = false;
    IShellLinkW* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            done = use(*link, *file);
            file->Release();
        }
        link->Release();
    }
    if (SUCCEEDED(apartment)) CoUninitialize();
    return done;
}

}  // namespace

ShortcutFields ReadShortcut(const std::wstring& path) {
    ShortcutFields fields;
    fields.loaded = WithShellLink([&](IShellLinkW& link, IPersistFile& file) {
        if (FAILED(file.Load(path.c_str(), STGM_READ))) return false;
        wchar_t text[MAX_PATH] = {};
        link.GetPath(text, MAX_PATH, nullptr, 0);
        fields.target = text;
        text[0] = L'\0';
        link.GetWorkingDirectory(text, MAX_PATH);
        fields.workingFolder = text;
        return true;
    });
    return fields;
}

bool WriteShortcut(const std::wstring& path, const std::wstring& target, const std::wstring& workingFolder) {
    return WithShellLink([&](IShellLinkW& link, IPersistFile& file) {
        return SUCCEEDED(link.SetPath(target.c_str())) && SUCCEEDED(link.SetWorkingDirectory(workingFolder.c_str())) &&
               SUCCEEDED(file.Save(path.c_str(), TRUE));
    });
}

}  // namespace e2e
