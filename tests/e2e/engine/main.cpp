// engine_e2e GALLERY_EXE DRIVER_EXE ENGINE_FOLDER CACHING_CONTROLS_EXE UNSEEN_CONTROLS_EXE [gtest flags]
#include <gtest/gtest.h>

#include <cstdio>

#include "child_process.h"
#include "engine_session.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 6) {
        std::fprintf(
            stderr,
            "usage: engine_e2e GALLERY_EXE DRIVER_EXE ENGINE_FOLDER CACHING_CONTROLS_EXE UNSEEN_CONTROLS_EXE\n");
        return 2;
    }
    EngineSession::configure({e2e::windowsPath(argv[1]), e2e::windowsPath(argv[2]), e2e::windowsPath(argv[3]),
                              e2e::windowsPath(argv[4]), e2e::windowsPath(argv[5])});
    int result = RUN_ALL_TESTS();
    EngineSession::end();
    return result;
}
