// tolvani_e2e TOLVANI_EXE DOUBLE_FOLDER ENGINE_FOLDER GALLERY_EXE HELP_TXT ENGLISH_HELP_TXT [gtest flags]
#include <gtest/gtest.h>

#include <cstdio>

#include "child_process.h"
#include "system_paths.h"
#include "tray_area.h"
#include "unmanaged_windows.h"

namespace {

SystemPaths paths;

std::wstring WindowsPath(const char* path) {
    const std::string text = e2e::windowsPath(path);
    return std::wstring(text.begin(), text.end());
}

}  // namespace

const SystemPaths& Paths() { return paths; }
void SetPaths(const SystemPaths& given) { paths = given; }

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 7) {
        std::fprintf(
            stderr,
            "usage: tolvani_e2e TOLVANI_EXE DOUBLE_FOLDER ENGINE_FOLDER GALLERY_EXE HELP_TXT ENGLISH_HELP_TXT\n");
        return 2;
    }
    SetPaths({WindowsPath(argv[1]), WindowsPath(argv[2]), WindowsPath(argv[3]), WindowsPath(argv[4]),
              WindowsPath(argv[5]), WindowsPath(argv[6])});
    const TrayAnchor anchor;
    const UnmanagedWindows unmanaged({L"TOLVANI.exe", L"notepad.exe"});
    return RUN_ALL_TESTS();
}
