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

# -Wrestrict gives false alarms on std::string in GCC 12.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -ffp-contract=off -g1)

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
