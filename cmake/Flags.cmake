# Project-wide compiler flags: warnings, sanitizers, fuzzing instrumentation, precompiled headers, unity batches.
add_library(mirehold_flags INTERFACE)
target_compile_options(mirehold_flags INTERFACE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough -Wvla
    $<$<BOOL:${MIREHOLD_WERROR}>:-Werror>)

# The test build and the fuzz targets share one compile of the game: the fuzzers' coverage hooks cost the tests
# little, and the sanitizer runtime gives the hooks their default no-op bodies in programs that are not fuzzers.
if(MIREHOLD_SANITIZE OR MIREHOLD_FUZZ)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(MIREHOLD_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
# The coverage hooks only serve the code the fuzzers reach: a folder of test or benchmark programs drops them for
# its own sources (a tenth of their compile time).
function(mirehold_no_fuzz_hooks)
    get_directory_property(options COMPILE_OPTIONS)
    list(REMOVE_ITEM options -fsanitize=fuzzer-no-link)
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "${options}")
endfunction()
# The same for one target whose sources no fuzzer reaches.
function(mirehold_target_no_fuzz_hooks target)
    get_target_property(options ${target} COMPILE_OPTIONS)
    if(options)
        list(REMOVE_ITEM options -fsanitize=fuzzer-no-link)
        set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "${options}")
    endif()
endfunction()

# lld links the large sanitized programs in a tenth of the default linker's time (the optimised builds keep the
# default linker, so their code layout and timings stay comparable).
option(MIREHOLD_LLD "Link the sanitized build with lld when it is installed" ON)
find_program(MIREHOLD_LLD_PROGRAM ld.lld)
if(MIREHOLD_LLD AND MIREHOLD_LLD_PROGRAM AND (MIREHOLD_SANITIZE OR MIREHOLD_FUZZ))
    add_link_options(-fuse-ld=lld)
endif()

# A precompiled header of the standard library (project headers stay out of it, so a missing include still shows).
# Without timestamps in it, ccache can reuse what includes it.
option(MIREHOLD_PCH "Precompile the standard headers" ON)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
function(mirehold_precompile target)
    if(MIREHOLD_PCH)
        target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/StdHeaders.h)
    endif()
endfunction()

# Game libraries: one per folder, never linking SDL/GL/codecs directly.
function(mirehold_game_library name)
    set(sources ${ARGN})
    if(NOT sources)
        # A folder whose sources are still to come builds as an empty library.
        set(sources ${PROJECT_BINARY_DIR}/empty_${name}.cpp)
        file(WRITE ${sources} "namespace { [[maybe_unused]] int unused_${name}; }\n")
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC mirehold_flags)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    mirehold_precompile(${name})
endfunction()

# The script folders (hundreds of small class files each) compile as unity batches of a folder's files; every file
# keeps its local names in a namespace of its own, so a batch is one translation unit without clashes.
option(MIREHOLD_UNITY "Compile the spell, enemy and event folders as unity batches" ON)
set(MIREHOLD_UNITY_BATCH 24 CACHE STRING "Files per unity batch of the script folders")
set(MIREHOLD_SCRIPT_FOLDERS spells enemies events)
function(mirehold_unity_batches target)
    if(NOT MIREHOLD_UNITY)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    list(SORT sources)
    set(folder_counts "")
    foreach(src ${sources})
        file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
        string(REGEX MATCH "^[^/]+" top "${rel}")
        if(NOT top IN_LIST MIREHOLD_SCRIPT_FOLDERS)
            continue()
        endif()
        get_filename_component(dir ${rel} DIRECTORY)
        string(MAKE_C_IDENTIFIER "${dir}" key)
        if(NOT DEFINED count_${key})
            set(count_${key} 0)
        endif()
        math(EXPR batch "${count_${key}} / ${MIREHOLD_UNITY_BATCH}")
        set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${key}_${batch}")
        math(EXPR count_${key} "${count_${key}} + 1")
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
