# Shared by the four cross toolchains: ZARVO_MINGW_ARCH (i686, x86_64) and
# ZARVO_MINGW_THREADS (win32 for what ships, posix for test programs: GoogleTest
# needs std::mutex) are set by the file that includes this one.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${ZARVO_MINGW_ARCH})

set(triplet ${ZARVO_MINGW_ARCH}-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-${ZARVO_MINGW_THREADS})
set(CMAKE_CXX_COMPILER ${triplet}-g++-${ZARVO_MINGW_THREADS})
set(CMAKE_RC_COMPILER ${triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Windows test programs run under Wine through the project's harness.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run.sh)
