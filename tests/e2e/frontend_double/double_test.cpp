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
