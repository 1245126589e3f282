#include "engine_link/engine_calls.h"

#include <gtest/gtest.h>

#include "test_folder.h"
#include "zarvo_log.h"

namespace {

std::wstring Double(const wchar_t* variant) { return ProgramFolder() + L"doubles\\" + variant + L"\\ZARVO.dll"; }

std::wstring ModulePath(HMODULE module) {
    wchar_t path[MAX_PATH];
    return std::wstring(path, GetModuleFileNameW(module, path, MAX_PATH));
}

// Removes what a test put beside the program, so that the others find nothing there.
struct BesideProgram {
    BesideProgram() { Clear(); }
    ~BesideProgram() { Clear(); }
    static void Clear() {
        DeleteFileW((ProgramFolder() + L"ZARVO.dll").c_str());
        DeleteFileW((ProgramFolder() + L"ZARVO.LOG").c_str());
    }
};

TEST(engine_calls, BindsTheEngineBesideTheProgramByFullPath) {
    BesideProgram beside;
    const std::wstring expected = ProgramFolder() + L"ZARVO.dll";
    ASSERT_EQ(engine_calls::EnginePath(), expected);
    ASSERT_TRUE(CopyFileW(Double(L"full").c_str(), expected.c_str(), FALSE));

    const engine_calls::BindResult result = engine_calls::Bind(engine_calls::EnginePath());
    ASSERT_EQ(result.failure, engine_calls::BindFailure::None);
    EXPECT_EQ(lstrcmpiW(ModulePath(result.module).c_str(), expected.c_str()), 0);

    StyleSettings settings{};
    settings.boLVFlag = 1;
    settings.dwLVExStyle = 33;
    settings.iLVAutoWidth = -1;
    result.procs.setHook(&settings);
    result.procs.setData(&settings);
    result.procs.unsetHook();
    const std::vector<ZarvoCall> calls = ReadZarvoLog(ProgramFolder() + L"ZARVO.LOG");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].name, "ZARVOSetHook");
    EXPECT_EQ(calls[0].Settings().dwLVExStyle, 33);
    EXPECT_EQ(calls[0].Settings().iLVAutoWidth, -1);
    EXPECT_EQ(calls[1].name, "ZARVOSetData");
    EXPECT_EQ(calls[2].name, "ZARVOUnsetHook");
    FreeLibrary(result.module);
}

TEST(engine_calls, AMissingFunctionIsNamedAndNothingStaysLoaded) {
    const wchar_t* const missing[] = {L"ZARVOSetHook", L"ZARVOSetData", L"ZARVOUnsetHook", L"ZARVOSetExcludedPrograms",
                                      L"ZARVOSetProgramRules"};
    for (const wchar_t* name : missing) {
        SCOPED_TRACE(name);
        const std::wstring path = Double((std::wstring(L"without_") + name).c_str());
        const engine_calls::BindResult result = engine_calls::Bind(path);
        EXPECT_EQ(result.failure, engine_calls::BindFailure::Function);
        EXPECT_EQ(result.missing, name);
        EXPECT_EQ(result.module, nullptr);
        EXPECT_EQ(GetModuleHandleW(path.c_str()), nullptr);
        const std::wstring text = engine_calls::BindFailureText(result, path);
        EXPECT_NE(text.find(name), std::wstring::npos) << text.c_str();
    }
}

TEST(engine_calls, AMissingLibraryIsNamedByItsPath) {
    TestFolder empty(L"engine_calls-missing");
    const std::wstring path = empty / L"ZARVO.dll";
    const engine_calls::BindResult result = engine_calls::Bind(path);
    EXPECT_EQ(result.failure, engine_calls::BindFailure::Library);
    EXPECT_EQ(result.missing, path);
    EXPECT_NE(engine_calls::BindFailureText(result, path).find(path), std::wstring::npos);
}

TEST(engine_calls, AStrayEngineInTheCurrentFolderOrOnPathIsNotPickedUp) {
    BesideProgram beside;
    TestFolder stray(L"engine_calls-stray");
    ASSERT_TRUE(CopyFileW(Double(L"full").c_str(), (stray / L"ZARVO.dll").c_str(), FALSE));
    wchar_t oldDirectory[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, oldDirectory);
    std::wstring oldPath(32767, L'\0');
    oldPath.resize(GetEnvironmentVariableW(L"PATH", &oldPath[0], 32767));
    ASSERT_TRUE(SetCurrentDirectoryW(stray.path().c_str()));
    SetEnvironmentVariableW(L"PATH", (stray.path() + L";" + oldPath).c_str());

    const engine_calls::BindResult result = engine_calls::Bind(engine_calls::EnginePath());
    const bool strayLoaded = GetModuleHandleW(L"ZARVO.dll") != nullptr;

    SetCurrentDirectoryW(oldDirectory);
    SetEnvironmentVariableW(L"PATH", oldPath.c_str());
    EXPECT_EQ(result.failure, engine_calls::BindFailure::Library);
    EXPECT_EQ(result.missing, ProgramFolder() + L"ZARVO.dll");
    EXPECT_FALSE(strayLoaded);
    // The stray one is loadable: only the full path kept it out.
    HMODULE bare = LoadLibraryW((stray / L"ZARVO.dll").c_str());
    EXPECT_NE(bare, nullptr);
    FreeLibrary(bare);
}

}  // namespace
