# Builds the test package: cmake -DWIXL=... -DSOURCE=<this folder> -DOUTPUT=<file.msi> -P BuildPackage.cmake
cmake_minimum_required(VERSION 3.21)
file(REMOVE "${OUTPUT}")
execute_process(COMMAND "${WIXL}" -a x64 -o "${OUTPUT}" tool.wxs
                WORKING_DIRECTORY "${SOURCE}" RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS "${OUTPUT}")
    message(FATAL_ERROR "wixl failed (${result})")
endif()
