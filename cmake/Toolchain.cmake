# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# Every module may end up in a shared library that shows nothing but its exports.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# The program folder: the deliverables and the files that are installed beside them.
set(HARBANE_PROGRAM_FOLDER ${PROJECT_BINARY_DIR}/bin)

add_library(strict_flags INTERFACE)
target_include_directories(strict_flags INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(strict_flags INTERFACE QT_NO_FOREACH QT_DISABLE_DEPRECATED_BEFORE=0x060400)
target_compile_options(strict_flags INTERFACE
    -fPIC -Wall -Wextra -Wpedantic -Werror
    -Wcast-qual -Wformat=2 -Wimplicit-fallthrough -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override
    # Designated initialisers leave members out on purpose.
    -Wno-missing-field-initializers
    # The standard library trips over this in its own stable_sort. What Qt has deprecated is disabled above.
    -Wno-deprecated-declarations)

if(HARBANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Qt starts processes with clone(CLONE_VFORK), which the runtime of clang 19 does not survive; GCC's, which is older
# and lets clone through, serves the same instrumentation.
if(HARBANE_SANITIZE_THREADS)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    execute_process(COMMAND gcc -print-file-name=libtsan.so OUTPUT_VARIABLE tsan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    add_library(tsan_shims STATIC ${CMAKE_CURRENT_LIST_DIR}/threads/TsanShims.c)
    target_compile_options(tsan_shims PRIVATE -fno-sanitize=thread -fPIC)
    link_libraries(tsan_shims ${tsan_runtime})
endif()

# The code is instrumented for libFuzzer; only the fuzz targets themselves link its main.
if(HARBANE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The settings let ccache work with precompiled headers, and let several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
