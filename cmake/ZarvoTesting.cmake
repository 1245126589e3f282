# Shared helpers for the test areas.

# A test that runs under Wine. Every Wine test shares one prefix, and a system-wide
# hook reaches every process in it, so they never run at the same time.
function(zarvo_add_wine_test name)
    add_test(NAME ${name} ${ARGN})
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK wineprefix)
endfunction()

# A test that runs in the 64-bit Wine prefix (build/wineprefix64), where 32- and
# 64-bit programs run side by side. That prefix has a lock of its own, so such a
# test may run beside the 32-bit prefix's tests but never beside another of its kind.
function(zarvo_add_wine64_test name program)
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND} -E env ZARVO_WINE_ARCH=win64 ${PROJECT_SOURCE_DIR}/tools/wine-run.sh ${program} ${ARGN})
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK wineprefix64)
endfunction()

# Static runtime: Windows has no libgcc, libstdc++ or libwinpthread DLLs.
function(zarvo_static_runtime target)
    target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++)
endfunction()
