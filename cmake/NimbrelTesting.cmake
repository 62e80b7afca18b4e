# Test registration shared by every suite.
#
# nimbrel_add_qt_test(<name> SOURCES ... [LIBS ...] [TIMEOUT s])
#   A QtTest executable run headless. Every test gets a machine folder of its own
#   under the build tree through NIMBREL_MACHINE, so nothing a test starts can fall
#   back to the per-user demo machine or reach the developer's home.
function(nimbrel_add_qt_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE nimbrel_common Qt6::Test ${ARG_LIBS})
    set(machine "${CMAKE_CURRENT_BINARY_DIR}/machines/${name}")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;NIMBREL_MACHINE=${machine};NIMBREL_TEST_TMP=${CMAKE_CURRENT_BINARY_DIR}/tmp/${name}")
endfunction()
