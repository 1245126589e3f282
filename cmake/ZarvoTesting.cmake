# Shared helpers for the test areas.

# A test that runs under Wine. Every Wine test shares one prefix, and a system-wide
# hook reaches every process in it, so they never run at the same time.
function(zarvo_add_wine_test name)
    add_test(NAME ${name} ${ARGN})
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK wineprefix)
endfunction()

# Static runtime: Windows has no libgcc, libstdc++ or libwinpthread DLLs.
function(zarvo_static_runtime target)
    target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++)
endfunction()
