# The shipped files come from builds of their own with the win32-thread compilers,
# and the 64-bit test programs from an x86_64 build; the tests of this build use
# them from where those builds leave them.
include(ExternalProject)

function(zarvo_cross_build name toolchain part)
    ExternalProject_Add(${name}
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        BINARY_DIR ${CMAKE_BINARY_DIR}/${name}
        CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/${toolchain}
            -DZARVO_PART=${part} -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
        INSTALL_COMMAND ""
        BUILD_ALWAYS TRUE
        USES_TERMINAL_BUILD TRUE)
endfunction()

zarvo_cross_build(shipped32 mingw-i686-win32.cmake ship)
zarvo_cross_build(shipped64 mingw-x86_64-win32.cmake ship)
zarvo_cross_build(programs64 mingw-x86_64.cmake programs64)

# Every program of a ship build lands in its bin/ folder, as it lies in dist/.
set(ZARVO_SHIPPED32_DIR ${CMAKE_BINARY_DIR}/shipped32/bin)
set(ZARVO_SHIPPED64_DIR ${CMAKE_BINARY_DIR}/shipped64/bin)
set(ZARVO_PROGRAMS64_DIR ${CMAKE_BINARY_DIR}/programs64)
