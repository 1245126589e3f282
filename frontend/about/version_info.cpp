#include "about/version_info.h"

#include <windows.h>

#include <vector>

#include "about/version_library.h"
#include "ground/own_program_file.h"

namespace {

// The language's table in Unicode (code page 1200), "041104B0" for Japanese.
std::wstring TableName(LanguageId language) {
    wchar_t name[9];
    wsprintfW(name, L"%04X04B0", language);
    return name;
}

std::wstring StringValue(const VersionLibrary& library, const std::vector<char>& block, const std::wstring& table,
                         const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring query = L"\\StringFileInfo\\" + table + L"\\" + name;
    if (!library.queryValue(block.data(), query.c_str(), &value, &length) || !value || length == 0) return {};
    std::wstring text(static_cast<const wchar_t*>(value), length);
    return text.substr(0, text.find(L'\0'));
}

}  // namespace

VersionInfo ReadVersionInfo(const std::wstring& file, LanguageId language) {
    VersionInfo info;
    const VersionLibrary& library = Version();
    if (!library.infoSize) return info;
    DWORD handle = 0;
    const DWORD size = library.infoSize(file.c_str(), &handle);
    if (size == 0) return info;
    std::vector<char> block(size);
    if (!library.info(file.c_str(), 0, size, block.data())) return info;

    const std::wstring table = TableName(language);
    info.productName = StringValue(library, block, table, L"ProductName");
    info.legalCopyright = StringValue(library, block, table, L"LegalCopyright");
    info.fileDescription = StringValue(library, block, table, L"FileDescription");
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

VersionInfo ReadOwnVersionInfo() { return ReadVersionInfo(OwnProgramFile(), CurrentLanguage()); }
