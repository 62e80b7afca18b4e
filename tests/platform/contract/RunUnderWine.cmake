# Runs one Windows program under Wine and passes its output and exit status on:
#   cmake -DWINE64=... -DPROGRAM=... [-DARGS=a;b] -DLOG=... -P RunUnderWine.cmake
# The program writes to a file, not to ctest's pipe: a Wine helper process the
# program happens to start (the desktop, a service host) inherits its output
# handles and may outlive it, and ctest would wait for the pipe until it did.
cmake_minimum_required(VERSION 3.21)

execute_process(COMMAND "${WINE64}" "${PROGRAM}" ${ARGS}
                INPUT_FILE /dev/null OUTPUT_FILE "${LOG}" ERROR_FILE "${LOG}"
                RESULT_VARIABLE result)
file(READ "${LOG}" output)
message("${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${ARGS} exited with ${result}")
endif()
