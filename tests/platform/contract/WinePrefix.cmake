# Creates (ACTION=setup) or stops (ACTION=stop) the Wine prefix of the contract
# suite. Run by ctest with WINEPREFIX, WINEARCH, WINEDEBUG and WINEDLLOVERRIDES
# already in the environment; WINE64 and WINESERVER name the programs.
cmake_minimum_required(VERSION 3.21)

# Output goes to a file, never to a pipe: Wine's helper processes inherit the
# output handles and outlive the command, and reading a pipe to its end would
# wait for them.
get_filename_component(log "${PREFIX}" DIRECTORY)
set(log "${log}/wineprefix.log")
function(run_wine)
    string(TIMESTAMP before "%s")
    execute_process(COMMAND ${ARGN} INPUT_FILE /dev/null OUTPUT_FILE "${log}" ERROR_FILE "${log}"
                    RESULT_VARIABLE result)
    string(TIMESTAMP after "%s")
    math(EXPR seconds "${after} - ${before}")
    string(REPLACE ";" " " command "${ARGN}")
    if(NOT result EQUAL 0)
        file(READ "${log}" output)
        message(FATAL_ERROR "'${command}' failed (${result}):\n${output}")
    endif()
    message(STATUS "${seconds} s: ${command}")
endfunction()

if(ACTION STREQUAL "setup")
    string(TIMESTAMP started "%s")
    # A server left behind by an interrupted run would keep the old prefix open.
    execute_process(COMMAND "${WINESERVER}" -k INPUT_FILE /dev/null OUTPUT_QUIET ERROR_QUIET)
    file(REMOVE_RECURSE "${PREFIX}")

    run_wine("${WINE64}" wineboot -i)
    # Without a display CreateWindowExW fails; the null driver gives windows
    # that exist without being drawn. Wine reads it when its desktop starts.
    run_wine("${WINE64}" reg add "HKCU\\Software\\Wine\\Drivers" /v Graphics /d null /f)
    # Wait until wineboot's helpers are gone and the registry is on disk.
    run_wine("${WINESERVER}" -w)

    # A persistent server makes each later Wine start cost about half a second.
    # Wine's own background processes (services.exe, explorer.exe, ...) start
    # with the first program and live as long as the server; starting them here
    # keeps the tests from paying for it.
    run_wine("${WINESERVER}" -p30)
    run_wine("${WINE64}" reg query "HKCU\\Software\\Wine\\Drivers" /v Graphics)

    string(TIMESTAMP finished "%s")
    math(EXPR seconds "${finished} - ${started}")
    message(STATUS "Wine prefix ${PREFIX} ready in ${seconds} s")
elseif(ACTION STREQUAL "stop")
    execute_process(COMMAND "${WINESERVER}" -k INPUT_FILE /dev/null OUTPUT_QUIET ERROR_QUIET)
else()
    message(FATAL_ERROR "ACTION must be setup or stop")
endif()
