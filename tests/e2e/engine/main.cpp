// engine_e2e GALLERY_EXE DRIVER_EXE ENGINE_FOLDER [gtest flags]
#include <gtest/gtest.h>

#include <cstdio>

#include "child_process.h"
#include "engine_session.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: engine_e2e GALLERY_EXE DRIVER_EXE ENGINE_FOLDER\n");
        return 2;
    }
    EngineSession::configure({e2e::windowsPath(argv[1]), e2e::windowsPath(argv[2]), e2e::windowsPath(argv[3])});
    int result = RUN_ALL_TESTS();
    EngineSession::end();
    return result;
}
