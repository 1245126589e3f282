#include <gtest/gtest.h>

#include "test_folder.h"
#include "zarvo_log.h"

namespace {

StyleSettings Numbered(int32_t base) {
    StyleSettings settings{};
    int32_t* fields = reinterpret_cast<int32_t*>(&settings);
    for (int i = 0; i < kStyleSettingsFieldCount; ++i) fields[i] = base - i;
    return settings;
}

TEST(ZarvoDouble, LogsEveryCallWithItsFullRecordNextToItself) {
    TestFolder folder(L"zarvo-double");
    ASSERT_TRUE(CopyFileW((ProgramFolder() + L"full\\ZARVO.dll").c_str(), (folder / L"ZARVO.dll").c_str(), FALSE));
    HMODULE dll = LoadLibraryW((folder / L"ZARVO.dll").c_str());
    ASSERT_NE(dll, nullptr);
    auto setHook = reinterpret_cast<ZARVOSetHookProc>(reinterpret_cast<void*>(GetProcAddress(dll, "ZARVOSetHook")));
    auto setData = reinterpret_cast<ZARVOSetDataProc>(reinterpret_cast<void*>(GetProcAddress(dll, "ZARVOSetData")));
    auto unsetHook = reinterpret_cast<ZARVOUnsetHookProc>(reinterpret_cast<void*>(GetProcAddress(dll, "ZARVOUnsetHook")));
    auto headerWidth = reinterpret_cast<ZARVOSetHeaderWidthProc>(
        reinterpret_cast<void*>(GetProcAddress(dll, "ZARVOSetHeaderWidth")));
    ASSERT_TRUE(setHook && setData && unsetHook && headerWidth);

    const StyleSettings hooked = Numbered(1);  // 1, 0, -1 ... -17: signs survive
    const StyleSettings applied = Numbered(2147483647);
    EXPECT_EQ(setHook(&hooked), 0);
    ASSERT_EQ(ReadZarvoLog(folder / L"ZARVO.LOG").size(), 1u);  // readable at once, while loaded
    EXPECT_EQ(setData(&applied), 0);
    EXPECT_EQ(headerWidth(reinterpret_cast<void*>(0x1234), -2), 0);
    EXPECT_EQ(unsetHook(), 0);

    const std::vector<ZarvoCall> calls = ReadZarvoLog(folder / L"ZARVO.LOG");
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].name, "ZARVOSetHook");
    EXPECT_EQ(std::memcmp(&calls[0].values[0], &hooked, sizeof hooked), 0);
    EXPECT_EQ(calls[1].name, "ZARVOSetData");
    const StyleSettings logged = calls[1].Settings();
    EXPECT_EQ(std::memcmp(&logged, &applied, sizeof applied), 0);
    EXPECT_EQ(calls[2].name, "ZARVOSetHeaderWidth");
    EXPECT_EQ(calls[2].values, (std::vector<int32_t>{0x1234, -2}));
    EXPECT_EQ(calls[3].name, "ZARVOUnsetHook");
    EXPECT_TRUE(calls[3].values.empty());
    FreeLibrary(dll);
}

std::string Contents(const std::wstring& path) {
    std::string text;
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (!file) return "(none)";
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

void Write(const std::wstring& path, const char* text) {
    FILE* file = _wfopen(path.c_str(), L"wb");
    std::fputs(text, file);
    std::fclose(file);
}

TEST(ZarvoDouble, SetDataKeepsTheHostProgramsSettingsFileAsItStandsAtTheCall) {
    TestFolder folder(L"zarvo-double-snapshot");
    ASSERT_TRUE(CopyFileW((ProgramFolder() + L"full\\ZARVO.dll").c_str(), (folder / L"ZARVO.dll").c_str(), FALSE));
    HMODULE dll = LoadLibraryW((folder / L"ZARVO.dll").c_str());
    ASSERT_NE(dll, nullptr);
    auto setData = reinterpret_cast<ZARVOSetDataProc>(reinterpret_cast<void*>(GetProcAddress(dll, "ZARVOSetData")));
    auto setHook = reinterpret_cast<ZARVOSetHookProc>(reinterpret_cast<void*>(GetProcAddress(dll, "ZARVOSetHook")));
    wchar_t self[MAX_PATH];
    std::wstring hostSettings(self, GetModuleFileNameW(nullptr, self, MAX_PATH));
    hostSettings.replace(hostSettings.find_last_of(L'.'), std::wstring::npos, L".INI");
    const std::wstring snapshot = folder / L"ZARVOSetData.INI";
    const StyleSettings settings{};

    Write(hostSettings, "[a]\r\nk=1\r\n");
    setData(&settings);
    Write(hostSettings, "[a]\r\nk=2\r\n");
    EXPECT_EQ(Contents(snapshot), "[a]\r\nk=1\r\n");
    setHook(&settings);  // only ZARVOSetData takes the snapshot
    EXPECT_EQ(Contents(snapshot), "[a]\r\nk=1\r\n");
    setData(&settings);
    EXPECT_EQ(Contents(snapshot), "[a]\r\nk=2\r\n");
    DeleteFileW(hostSettings.c_str());
    setData(&settings);
    EXPECT_EQ(Contents(snapshot), "(none)");
    FreeLibrary(dll);
}

TEST(ZarvoDouble, EachVariantLacksExactlyItsOneExportAndNamesAreUndecorated) {
    const char* const bound[] = {"ZARVOSetHook", "ZARVOSetData", "ZARVOUnsetHook"};
    for (const char* leftOut : bound) {
        SCOPED_TRACE(leftOut);
        const std::wstring folder(leftOut, leftOut + std::strlen(leftOut));
        HMODULE dll = LoadLibraryW((ProgramFolder() + L"without_" + folder + L"\\ZARVO.dll").c_str());
        ASSERT_NE(dll, nullptr);
        for (const char* name : bound) EXPECT_EQ(GetProcAddress(dll, name) == nullptr, name == leftOut) << name;
        EXPECT_NE(GetProcAddress(dll, "ZARVOSetHeaderWidth"), nullptr);
        EXPECT_EQ(GetProcAddress(dll, "ZARVOSetData@4"), nullptr);
        FreeLibrary(dll);
    }
}

}  // namespace
