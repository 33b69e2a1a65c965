# Project-wide compiler flags: warnings, sanitizers, fuzzing instrumentation.
add_library(mirehold_flags INTERFACE)
target_compile_options(mirehold_flags INTERFACE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough -Wvla
    $<$<BOOL:${MIREHOLD_WERROR}>:-Werror>)

if(MIREHOLD_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(MIREHOLD_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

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
endfunction()
