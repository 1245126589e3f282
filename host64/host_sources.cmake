# The host's sources: built into TOLVANI64.exe by the x86_64 ship build and, for the
# tests of the 32-bit prefix, into a 32-bit build of the same program. The pure
# parts also build on the host under sanitizers.
set(ZARVO_HOST_PURE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/channel_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/host_arguments.cpp)
set(ZARVO_HOST_SOURCES ${ZARVO_HOST_PURE_SOURCES}
    ${CMAKE_CURRENT_LIST_DIR}/channel_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/host_engine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/host_loop.cpp)
set(ZARVO_HOST_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/../include)
