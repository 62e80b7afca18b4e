# Settings every Nimbrel target shares, carried by one interface target.
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

if(NOT TARGET nimbrel_common)
    add_library(nimbrel_common INTERFACE)
    target_compile_features(nimbrel_common INTERFACE cxx_std_17)
    if(MSVC)
        target_compile_options(nimbrel_common INTERFACE /W4 /utf-8 /permissive-)
    else()
        target_compile_options(nimbrel_common INTERFACE -Wall -Wextra)
    endif()
    target_compile_definitions(nimbrel_common INTERFACE
        QT_NO_CAST_FROM_ASCII
        QT_NO_CONTEXTLESS_CONNECT)
    if(WIN32)
        target_compile_definitions(nimbrel_common INTERFACE UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
    endif()
    option(NIMBREL_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
    if(NIMBREL_WARNINGS_AS_ERRORS)
        if(MSVC)
            target_compile_options(nimbrel_common INTERFACE /WX)
        else()
            target_compile_options(nimbrel_common INTERFACE -Werror)
        endif()
    endif()
endif()

# nimbrel_add_library(<name> SOURCES ... [LIBS ...])
# One static library per folder of src/; the folder is its public include root.
function(nimbrel_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/..")
    target_link_libraries(${name} PUBLIC nimbrel_common ${ARG_LIBS})
endfunction()

# `cmake --build <dir> --target format` applies .clang-format to the sources.
find_program(NIMBREL_CLANG_FORMAT NAMES clang-format clang-format-14)
if(NIMBREL_CLANG_FORMAT AND NOT TARGET format)
    get_filename_component(nimbrel_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
    file(GLOB_RECURSE nimbrel_format_sources CONFIGURE_DEPENDS
        "${nimbrel_root}/src/*.cpp" "${nimbrel_root}/src/*.h"
        "${nimbrel_root}/tests/*.cpp" "${nimbrel_root}/tests/*.h"
        "${nimbrel_root}/tools/*.cpp" "${nimbrel_root}/tools/*.h"
        "${nimbrel_root}/bench/*.cpp" "${nimbrel_root}/bench/*.h")
    add_custom_target(format
        COMMAND "${NIMBREL_CLANG_FORMAT}" -i --style=file ${nimbrel_format_sources}
        WORKING_DIRECTORY "${nimbrel_root}"
        COMMENT "Formatting the sources with clang-format"
        VERBATIM)
endif()
