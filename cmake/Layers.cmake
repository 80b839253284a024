# A layer is a folder: its sources are found by themselves, so a new file touches no list.
# Layers are object libraries because server methods, tour stops and tests register themselves.

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")

set(VAQ_COMMON_HEADERS <algorithm> <array> <cmath> <cstdint> <deque> <functional> <map> <memory> <optional>
    <set> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)

# clang takes a precompiled header by its full path, in an argument that the compiler cache leaves as it is, and its
# header holds that path too: no clone of the project could reuse another's objects. A clang build includes the same
# headers in every file instead.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
    list(TRANSFORM VAQ_COMMON_HEADERS PREPEND "#include " OUTPUT_VARIABLE includes)
    list(JOIN includes "\n" includes)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common_headers.h CONTENT "${includes}\n")
    add_compile_options(-include ${PROJECT_BINARY_DIR}/common_headers.h)
endif()

# One precompiled header for each optimisation level.
foreach(kind ENGINE GAME)
    add_library(vaq_pch_${kind} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(vaq_pch_${kind} PRIVATE fmt::fmt)
    target_compile_options(vaq_pch_${kind} PRIVATE ${VAQ_${kind}_LEVEL})
    target_precompile_headers(vaq_pch_${kind} PRIVATE ${VAQ_COMMON_HEADERS})
endforeach()

# vaq_layer(<name> <folder> [FAST] USES <seen by users of the layer>... PRIVATE <its own libraries>...)
function(vaq_layer name folder)
    cmake_parse_arguments(arg "FAST" "" "USES;PRIVATE" ${ARGN})
    set(kind GAME)
    if(arg_FAST)
        set(kind ENGINE)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    # The files that hold a program's main function.
    list(FILTER sources EXCLUDE REGEX "/(main|ClientMain)\\.cpp$")
    add_library(vaq_${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(vaq_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(vaq_${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    target_compile_options(vaq_${name} PRIVATE ${VAQ_${kind}_LEVEL})
    target_precompile_headers(vaq_${name} REUSE_FROM vaq_pch_${kind})
endfunction()

# vaq_program(<name> <file with main> <layer>...)
function(vaq_program name main)
    file(GLOB found CONFIGURE_DEPENDS ${main})
    if(NOT found)
        return()
    endif()
    list(TRANSFORM ARGN PREPEND vaq_)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_compile_options(${name} PRIVATE ${VAQ_GAME_LEVEL})
    target_precompile_headers(${name} REUSE_FROM vaq_pch_GAME)
endfunction()
