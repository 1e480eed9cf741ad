set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Designated initialisers leave fields out on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers -Werror)

# A run must give the same bits in every build, so multiplies and adds are never fused.
add_compile_options(-ffp-contract=off)

if(TOVRICK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(TOVRICK_FUZZ)
    # GCC keeps libbacktrace's header among its own.
    execute_process(COMMAND g++ -print-file-name=include OUTPUT_VARIABLE gcc_headers
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    add_compile_options(-fsanitize=fuzzer-no-link -idirafter${gcc_headers})
endif()

# Both only save time, and are used where they happen to be installed.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
