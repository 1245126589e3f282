# 32-bit test programs and fixtures.
set(ZARVO_MINGW_ARCH i686)
set(ZARVO_MINGW_THREADS posix)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
