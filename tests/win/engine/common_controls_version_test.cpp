// Each test program runs against the common controls it is built for: version 6
// is loaded from the side-by-side store, version 5 from the system folder.
#include <windows.h>
#include <commctrl.h>
#include <psapi.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

bool SideBySideCommonControlsLoaded() {
    HMODULE modules[512];
    DWORD bytes = 0;
    EnumProcessModules(GetCurrentProcess(), modules, sizeof(modules), &bytes);
    for (DWORD i = 0; i < bytes / sizeof(HMODULE) && i < 512; ++i) {
        char path[MAX_PATH] = {};
        GetModuleFileNameA(modules[i], path, MAX_PATH);
        CharLowerA(path);
        if (std::strstr(path, "winsxs") != nullptr && std::strstr(path, "comctl32") != nullptr) return true;
    }
    return false;
}

TEST(CommonControls, AreTheVersionThisProgramWasBuiltFor) {
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    EXPECT_EQ(SideBySideCommonControlsLoaded(), ZARVO_TEST_COMMON_CONTROLS == 6);
}

}  // namespace
