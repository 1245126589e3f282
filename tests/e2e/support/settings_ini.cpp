#include "settings_ini.h"

#include <windows.h>

#include <cstring>

namespace {

const char* const kKeys[kStyleSettingsFieldCount] = {
#define ZARVO_KEY_NAME(name) #name,
    ZARVO_SETTINGS_FIELDS(ZARVO_KEY_NAME)
#undef ZARVO_KEY_NAME
};

}  // namespace

std::wstring UserSection() {
    wchar_t name[256] = L"";
    DWORD size = 256;
    return GetUserNameW(name, &size) && name[0] ? name : L"TOLVANI";
}

void WriteSettings(const std::wstring& path, const std::wstring& section, const Fields& fields) {
    for (int i = 0; i < kStyleSettingsFieldCount; ++i) {
        const std::wstring key(kKeys[i], kKeys[i] + std::strlen(kKeys[i]));
        WritePrivateProfileStringW(section.c_str(), key.c_str(), std::to_wstring(fields.at(i)).c_str(), path.c_str());
    }
}

std::vector<std::pair<std::string, std::string>> SectionLines(const std::wstring& path) {
    std::vector<std::pair<std::string, std::string>> lines;
    wchar_t buffer[8192] = L"";
    GetPrivateProfileSectionW(UserSection().c_str(), buffer, 8192, path.c_str());
    for (const wchar_t* line = buffer; *line; line += wcslen(line) + 1) {
        const std::wstring text = line;
        const size_t equals = text.find(L'=');
        const std::wstring key = text.substr(0, equals);
        const std::wstring value = equals == std::wstring::npos ? L"" : text.substr(equals + 1);
        if (key == L"Language") continue;  // the tests' choice of texts (tolvani_run.h)
        lines.emplace_back(std::string(key.begin(), key.end()), std::string(value.begin(), value.end()));
    }
    return lines;
}

std::vector<std::pair<std::string, std::string>> LinesOf(const Fields& fields) {
    std::vector<std::pair<std::string, std::string>> lines;
    for (int i = 0; i < kStyleSettingsFieldCount; ++i) lines.emplace_back(kKeys[i], std::to_string(fields.at(i)));
    return lines;
}

std::string FileBytes(const std::wstring& path) {
    std::string bytes;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    char chunk[4096];
    for (DWORD got; ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0;) bytes.append(chunk, got);
    CloseHandle(file);
    return bytes;
}

void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

bool FileThere(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
