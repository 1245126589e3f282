# GoogleTest for both kinds of build, as two targets every test program links:
# zarvo_gtest (tests with a main of their own) and zarvo_gtest_main. The host build
# takes Debian's installed library; a cross build compiles Debian's sources, which
# need the posix-thread compilers (std::mutex).
include(GoogleTest)
add_library(zarvo_gtest INTERFACE)
add_library(zarvo_gtest_main INTERFACE)
if(WIN32)
    set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    target_link_libraries(zarvo_gtest INTERFACE gtest)
    target_link_libraries(zarvo_gtest_main INTERFACE gtest_main)
else()
    find_package(GTest REQUIRED)
    target_link_libraries(zarvo_gtest INTERFACE GTest::gtest)
    target_link_libraries(zarvo_gtest_main INTERFACE GTest::gtest_main)
endif()
