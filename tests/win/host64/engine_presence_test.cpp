// The host's answer to whether a process has its engine loaded, for a module deeper
// than the module snapshot's 259 characters: a copy of a program at a path of 298,
// its own module standing for the engine.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "common/host_channel.h"
#include "deep_folder.h"
#include "engine_presence.h"

namespace {

std::wstring Widened(const char* path) {
    std::wstring wide;
    for (const char* c = path; *c != '\0'; ++c) wide += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
    return L"Z:" + wide;
}

TEST(EnginePresence, AModuleIsFoundByItsWholePathOnly) {
    DeepFolder deep(L"host-deep", L"deep_host_probe.exe", 298);
    ASSERT_TRUE(deep.copyFrom(Widened(ZARVO_STALLED_WINDOW)));
    const StartedProgram probe = StartAtWholePath(deep.file(), L"slow 0");
    ASSERT_NE(probe.process, nullptr);
    ASSERT_TRUE(WaitForWindowOf(probe, 10000));
    std::wstring sameStart = deep.file();
    sameStart.replace(sameStart.size() - 20, 1, L"z");
    const struct {
        const char* what;
        std::wstring path;
        uintptr_t answer;
    } cases[] = {
        {"its whole path", deep.file(), kEngineLoaded},
        {"in another letter case",
         [&deep] {
             std::wstring upper = deep.file();
             CharUpperW(&upper[0]);
             return upper;
         }(),
         kEngineLoaded},
        {"the same first 259 characters", deep.file().substr(0, 259), kEngineNotLoaded},
        {"another folder past them", sameStart, kEngineNotLoaded},
        {"one character longer", deep.file() + L"x", kEngineNotLoaded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EngineLoadedIn(probe.processId, c.path.c_str()), c.answer);
    }
    TerminateProcess(probe.process, 0);
    WaitForSingleObject(probe.process, 10000);
    CloseHandle(probe.thread);
    CloseHandle(probe.process);
}

}  // namespace
