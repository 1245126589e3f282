#include "about/version_library.h"

#include <string>

namespace {

template <typename Function>
void Bind(HMODULE library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

VersionLibrary Load() {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    HMODULE library = LoadLibraryW((std::wstring(folder, length) + L"\\version.dll").c_str());
    if (library == nullptr) return {};
    VersionLibrary bound{};
    Bind(library, "GetFileVersionInfoSizeW", bound.infoSize);
    Bind(library, "GetFileVersionInfoW", bound.info);
    Bind(library, "VerQueryValueW", bound.queryValue);
    if (!bound.infoSize || !bound.info || !bound.queryValue) return {};
    return bound;
}

}  // namespace

const VersionLibrary& Version() {
    static const VersionLibrary library = Load();
    return library;
}
