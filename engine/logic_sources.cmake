# The platform-free engine: built into ZARVO.dll and, against a fake window
# system, into the host tests.
set(ZARVO_ENGINE_LOGIC_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/classify_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/column_widths.cpp
    ${CMAKE_CURRENT_LIST_DIR}/creation_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/exports.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hook_installation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hook_procedures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/message_behaviours.cpp
    ${CMAKE_CURRENT_LIST_DIR}/paint_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings_store.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shared_block.cpp
    ${CMAKE_CURRENT_LIST_DIR}/style_word.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_refresh.cpp)
set(ZARVO_ENGINE_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/../include)
