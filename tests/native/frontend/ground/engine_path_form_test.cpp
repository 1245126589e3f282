// Another program's path brought to the form the engine in it reads its own: the
// prefixes, and short names expanded on local drives only.
#include <gtest/gtest.h>

#include "ground/engine_path_form.h"

namespace {

// C: and D: are local; N: is a network drive. The long form of a path with
// C:\PROGRA~1 in it, with or without \\?\, has "Program Files" there; anything else
// cannot be expanded.
bool LocalDrive(wchar_t letter) { return letter == L'C' || letter == L'c' || letter == L'D'; }

int g_expansions = 0;
std::wstring Expanded(const std::wstring& path) {
    ++g_expansions;
    const std::wstring shortName = L"PROGRA~1";
    const std::size_t at = path.find(shortName);
    if (at == std::wstring::npos) return std::wstring();
    return path.substr(0, at) + L"Program Files" + path.substr(at + shortName.size());
}

const PathFormCalls kCalls = {LocalDrive, Expanded};

TEST(EnginePathForm, PrefixesGoAndShortNamesAreExpandedOnLocalDrivesOnly) {
    const std::wstring deep = L"C:\\" + std::wstring(290, L'd') + L"\\tool.exe";
    const struct {
        const char* name;
        std::wstring read;
        std::wstring form;
        int expansions;
    } cases[] = {
        {"plain", L"C:\\Tools\\tool.exe", L"C:\\Tools\\tool.exe", 0},
        {"the long prefix", L"\\\\?\\" + deep, deep, 0},
        {"a share in the long form", L"\\\\?\\UNC\\server\\share\\tool.exe", L"\\\\server\\share\\tool.exe", 0},
        {"a short name", L"C:\\PROGRA~1\\tool.exe", L"C:\\Program Files\\tool.exe", 1},
        {"a short name behind the prefix", L"\\\\?\\C:\\PROGRA~1\\tool.exe", L"C:\\Program Files\\tool.exe", 1},
        {"a tilde that is no short name", L"D:\\a~b\\tool.exe", L"D:\\a~b\\tool.exe", 1},
        {"a network drive is not asked", L"N:\\PROGRA~1\\tool.exe", L"N:\\PROGRA~1\\tool.exe", 0},
        {"nor a share", L"\\\\?\\UNC\\server\\PROGRA~1\\tool.exe", L"\\\\server\\PROGRA~1\\tool.exe", 0},
        {"nor a path without a drive", L"PROGRA~1\\tool.exe", L"PROGRA~1\\tool.exe", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_expansions = 0;
        EXPECT_EQ(InTheEnginesForm(c.read, kCalls), c.form);
        EXPECT_EQ(g_expansions, c.expansions);
    }
}

}  // namespace
