# What ships for 64-bit Windows, without winpthread as for 32-bit.
set(ZARVO_MINGW_ARCH x86_64)
set(ZARVO_MINGW_THREADS win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
