# Language level, warnings, sanitizers and the tools that keep rebuilds short.

option(VAQ_SANITIZE "Build with AddressSanitizer, UBSan and LeakSanitizer" OFF)
option(VAQ_FUZZ "Also build the fuzz targets (tools/fuzz); needs clang" OFF)
set(VAQ_ENGINE_LEVEL -O2 CACHE STRING "Optimisation of the layers that do the work of every frame")
set(VAQ_GAME_LEVEL -O1 CACHE STRING "Optimisation of the game logic, the server and the rig")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Each compiler gets only the flags it knows, so that a build's log holds what matters.
set(warnings -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # -Wrestrict gives false alarms on std::string in GCC 12.
    list(APPEND warnings -Wno-restrict)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # What clang checks beyond GCC's set, each only false alarms here: a screen's private draw or show hides the
    # base's overload on purpose, typeid is asked of the object a pointer holds, a lambda names `this` that it may
    # come to need, and SQL is written as string literals over several lines.
    list(APPEND warnings -Wno-overloaded-virtual -Wno-potentially-evaluated-expression -Wno-unused-lambda-capture
        -Wno-string-concatenation)
endif()
add_compile_options(${warnings} -ffp-contract=off -g1)

if(VAQ_SANITIZE)
    add_compile_definitions(VAQ_SANITIZE)
    # g++ leaves float-cast-overflow out of "undefined", and a reply's huge number cast to an integer is one.
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

if(VAQ_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz targets need clang: use the fuzz preset")
    endif()
    # Another compiler's warnings are not this build's business.
    add_compile_options(-fsanitize=fuzzer-no-link -Wno-error)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
