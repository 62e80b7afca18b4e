# Creates (ACTION=setup) or stops (ACTION=stop) the Wine prefix of the contract
# suite. Run by ctest with WINEPREFIX, WINEARCH, WINEDEBUG and WINEDLLOVERRIDES
# already in the environment; WINE64 and WINESERVER name the programs.
cmake_minimum_required(VERSION 3.21)

function(run_wine)
    execute_process(COMMAND ${ARGN} INPUT_FILE /dev/null RESULT_VARIABLE result
                    OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "'${ARGN}' failed (${result}):\n${output}")
    endif()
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
    # with the first program and live as long as the server; they are started
    # here, with their output in a file, because any that a test started would
    # hold that test's output pipe open and keep ctest waiting until the server
    # exits.
    set(log "${PREFIX}/../wineserver.log")
    execute_process(COMMAND "${WINESERVER}" -p30 INPUT_FILE /dev/null
                    OUTPUT_FILE "${log}" ERROR_FILE "${log}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "wineserver -p30 failed (${result})")
    endif()
    execute_process(COMMAND "${WINE64}" reg query "HKCU\\Software\\Wine\\Drivers" /v Graphics
                    INPUT_FILE /dev/null OUTPUT_FILE "${log}.boot" ERROR_FILE "${log}.boot"
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Wine did not start in the new prefix (${result}); see ${log}.boot")
    endif()

    string(TIMESTAMP finished "%s")
    math(EXPR seconds "${finished} - ${started}")
    message(STATUS "Wine prefix ${PREFIX} ready in ${seconds} s")
elseif(ACTION STREQUAL "stop")
    execute_process(COMMAND "${WINESERVER}" -k INPUT_FILE /dev/null OUTPUT_QUIET ERROR_QUIET)
else()
    message(FATAL_ERROR "ACTION must be setup or stop")
endif()
