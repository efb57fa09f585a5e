# How a folder of sources becomes a target. Files are found, never listed.

# The folder that the packer fills and that the client and the tests read.
set(KORIVAN_APP_DIR ${PROJECT_BINARY_DIR}/app)

set(KORIVAN_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <deque> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)
set(KORIVAN_BASE_HEADERS <base/EventDispatcher.hpp> <base/Instances.hpp>)

# Everything but the tests and benchmarks.
add_custom_target(korivan_everything ALL)

# Sets `variable` to the sources under a folder, without a program's main.cpp.
function(korivan_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

function(korivan_precompile target)
    if(KORIVAN_PCH)
        target_precompile_headers(${target} PRIVATE ${KORIVAN_STANDARD_HEADERS} ${KORIVAN_BASE_HEADERS} ${ARGN})
    endif()
endfunction()

# korivan_library(<target> <folder> [USES <our targets>] [WRAPS <third-party targets>] [PRECOMPILE <headers>])
function(korivan_library target folder)
    cmake_parse_arguments(ARG "" "" "USES;WRAPS;PRECOMPILE" ${ARGN})
    korivan_sources(sources ${folder})
    if(NOT sources)
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${ARG_USES})
        return()
    endif()
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_WRAPS})
    korivan_precompile(${target} ${ARG_PRECOMPILE})
    add_dependencies(korivan_everything ${target})
endfunction()

# Features and stand-in handlers register themselves, so their libraries are linked whole.
function(korivan_link_whole target)
    foreach(library korivan_game korivan_standin)
        set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${library} WHOLE_ARCHIVE)
    endforeach()
endfunction()

# korivan_program(<target> <file name> <main source> <libraries>...)
function(korivan_program target name main)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${main})
        return()
    endif()
    add_executable(${target} ${main})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name})
    target_link_libraries(${target} PRIVATE ${ARGN})
    korivan_link_whole(${target})
    add_dependencies(korivan_everything ${target})
endfunction()
