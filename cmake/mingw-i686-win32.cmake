# What ships for 32-bit Windows: the win32-thread run-time brings in no winpthread,
# whose imports (GetTickCount64) XP lacks.
set(ZARVO_MINGW_ARCH i686)
set(ZARVO_MINGW_THREADS win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
