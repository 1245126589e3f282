// win64_e2e TOLVANI_EXE ENGINE_FOLDER ENGINE64_FOLDER GALLERY32_EXE GALLERY64_EXE UNANSWERING_HOST_EXE [gtest flags]
// In the 64-bit prefix: ENGINE_FOLDER holds ZARVO.dll, ENGINE64_FOLDER ZARVO64.dll and
// TOLVANI64.exe, as the ship builds leave them.
#include <gtest/gtest.h>

#include <cstdio>

#include "child_process.h"
#include "earlier_runs.h"
#include "suite_paths.h"
#include "system_paths.h"
#include "tray_area.h"
#include "unmanaged_windows.h"

namespace {

SystemPaths tolvaniPaths;
Win64SuitePaths suitePaths;

std::wstring WindowsPath(const char* path) {
    const std::string text = e2e::windowsPath(path);
    return std::wstring(text.begin(), text.end());
}

}  // namespace

const SystemPaths& Paths() { return tolvaniPaths; }
const Win64SuitePaths& SuitePaths() { return suitePaths; }

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 7) {
        std::fprintf(stderr,
                     "usage: win64_e2e TOLVANI_EXE ENGINE_FOLDER ENGINE64_FOLDER GALLERY32_EXE GALLERY64_EXE "
                     "UNANSWERING_HOST_EXE\n");
        return 2;
    }
    tolvaniPaths.tolvani = WindowsPath(argv[1]);
    tolvaniPaths.engineFolder = WindowsPath(argv[2]);
    const std::wstring folder64 = WindowsPath(argv[3]);
    suitePaths = {e2e::windowsPath(argv[4]), e2e::windowsPath(argv[5]), folder64 + L"\\ZARVO64.dll",
                  folder64 + L"\\TOLVANI64.exe", WindowsPath(argv[6])};
    RemoveEarlierRunFolders(L"tolvani-win64-");
    const TrayAnchor anchor;
    const UnmanagedWindows unmanaged({L"TOLVANI.exe"});
    return RUN_ALL_TESTS();
}
