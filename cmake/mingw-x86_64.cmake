# 64-bit test programs and fixtures.
set(ZARVO_MINGW_ARCH x86_64)
set(ZARVO_MINGW_THREADS posix)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
