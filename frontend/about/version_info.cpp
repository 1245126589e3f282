#include "about/version_info.h"

#include <windows.h>

#include <vector>

#include "about/version_library.h"
#include "ground/own_program_file.h"

namespace {

std::wstring StringValue(const VersionLibrary& library, const std::vector<char>& block, const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring query = std::wstring(L"\\StringFileInfo\\041104B0\\") + name;
    if (!library.queryValue(block.data(), query.c_str(), &value, &length) || !value || length == 0) return {};
    std::wstring text(static_cast<const wchar_t*>(value), length);
    return text.substr(0, text.find(L'\0'));
}

}  // namespace

VersionInfo ReadVersionInfo(const std::wstring& file) {
    VersionInfo info;
    const VersionLibrary& library = Version();
    if (!library.infoSize) return info;
    DWORD handle = 0;
    const DWORD size = library.infoSize(file.c_str(), &handle);
    if (size == 0) return info;
    std::vector<char> block(size);
    if (!library.info(file.c_str(), 0, size, block.data())) return info;

    info.productName = StringValue(library, block, L"ProductName");
    info.legalCopyright = StringValue(library, block, L"LegalCopyright");
    info.fileDescription = StringValue(library, block, L"FileDescription");
    void* value = nullptr;
    UINT length = 0;
    if (library.queryValue(block.data(), L"\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
        const VS_FIXEDFILEINFO* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
        info.major = HIWORD(fixed->dwFileVersionMS);
        info.minor = LOWORD(fixed->dwFileVersionMS);
        info.revision = LOWORD(fixed->dwFileVersionLS);
    }
    return info;
}

VersionInfo ReadOwnVersionInfo() { return ReadVersionInfo(OwnProgramFile()); }
