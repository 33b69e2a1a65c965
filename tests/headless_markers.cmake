# The floors' markers through the driver: placement of the lists, and the markers met by walking with scripted input.
include(${CMAKE_CURRENT_LIST_DIR}/headless_common.cmake)

function(run name input frames)
    file(WRITE ${WORK}/${name}.txt "${input}")
    execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --no-raster --state ${WORK}/${name}.json
                            --input ${WORK}/${name}.txt --frames ${frames} ${ARGN}
                    RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${name}: driver failed (${rc}): ${err}")
    endif()
    file(READ ${WORK}/${name}.json json)
    set(state_${name} "${json}" PARENT_SCOPE)
endfunction()

function(expect name expected)
    string(JSON value GET "${state_${name}}" ${ARGN})
    if(NOT value STREQUAL expected)
        message(FATAL_ERROR "${name}: ${ARGN} is ${value}, expected ${expected}")
    endif()
endfunction()

# Fails unless the state's marker table holds (or, with NOT, lacks) the entry [slot-less] "number, x, y, param,
# symbol".
function(expect_marker name entry)
    string(REGEX MATCH "\\[[0-9]+, ${entry}\\]" found "${state_${name}}")
    if(ARGV2 STREQUAL "NOT")
        if(found)
            message(FATAL_ERROR "${name}: marker [${entry}] is still placed")
        endif()
    elseif(NOT found)
        message(FATAL_ERROR "${name}: no marker [${entry}]")
    endif()
endfunction()

function(expect_done name number)
    string(JSON done GET "${state_${name}}" event done)
    string(REGEX MATCH "[^0-9]${number}[^0-9]" found "${done}")
    if(ARGV2 STREQUAL "NOT")
        if(found)
            message(FATAL_ERROR "${name}: ${number} is done")
        endif()
    elseif(NOT found)
        message(FATAL_ERROR "${name}: ${number} is not done: ${done}")
    endif()
endfunction()

# OK on every 30th frame from `first` to `last`, as lines of an input script.
function(oks out first last)
    set(text "")
    foreach(f RANGE ${first} ${last} 30)
        string(APPEND text "${f} ok\n")
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# ---- Stairs, chests, sealed chests, gathering points

# A fresh first floor places its list and the row of story markers: 52 + 76 markers, the stairs down in slot 5.
run(fresh "" 5 --dungeon 1 1)
string(JSON placed LENGTH "${state_fresh}" event markers)
if(NOT placed EQUAL 128)
    message(FATAL_ERROR "fresh floor 1: ${placed} markers")
endif()
expect(fresh 5 event markers 5 0)
expect_marker(fresh "1, 76, 80, 500942, 3")

# Arriving on the stairs down asks; OK takes the party to floor 2 at (50,94) facing right, and the automap of
# floor 1 is written.
run(stairs "40 ok\n80 ok\n120 ok\n160 ok\n200 ok\n" 300 --dungeon 1 1 76 80)
expect(stairs 2 dungeon floor)
expect(stairs 50 dungeon x)
expect(stairs 94 dungeon y)
expect(stairs 2 dungeon facing)
expect(stairs 0 event current)
expect_marker(stairs "2, 49, 94, 760814, 4")
if(NOT EXISTS ${WORK}/game/Content/data1/Dungeon/OD/0101_OD.txt)
    message(FATAL_ERROR "stairs: the automap of floor 1 was not written")
endif()

# Chest 4187 on floor 2 of dungeon 4 pays 100 money and stands opened; the party walks to the stairs up, comes back
# down, and the chest is still opened and pays nothing more.
oks(chest_oks 40 250)
set(chest_walk "300-335 right\n360-371 up\n400 ok\n430 ok\n460 ok\n540 ok\n560 ok\n580-620 down\n")
run(chest "${chest_oks}${chest_walk}650 ok\n680 ok\n710 ok\n740 ok\n" 900 --dungeon 4 2 71 89)
expect(chest 2 dungeon floor)
expect(chest 74 dungeon x)
expect(chest 89 dungeon y)
expect(chest 100 party money)
expect_done(chest 4187)
expect_marker(chest "3, 71, 89, 4187, 6")
expect_marker(chest "3, 71, 89, 4187, 5" NOT)

# Sealed chest 218501 on floor 2 of dungeon 2: chest 2191 under the party gives the key, the stairs up on the way
# are declined, then the sealed chest asks. `choice` Downs pick the entry: 1 open, 2 take home, 3 leave.
function(sealed name downs)
    oks(start 40 250)
    set(walk "300-347 up\n400 down\n410 ok\n450-485 left\n500-535 up\n")
    set(pick "")
    set(f 580)
    foreach(k RANGE 1 ${downs})
        string(APPEND pick "${f} down\n")
        math(EXPR f "${f} + 4")
    endforeach()
    oks(after 680 1160)
    run(${name} "${start}${walk}${pick}600 ok\n${after}" 1250 --dungeon 2 2 48 52)
    set(state_${name} "${state_${name}}" PARENT_SCOPE)
endfunction()

sealed(sealed_open 1)
expect(sealed_open 45 dungeon x)
expect(sealed_open 45 dungeon y)
expect_done(sealed_open 2185)
expect_marker(sealed_open "6, 45, 45, 0, 8")
expect_marker(sealed_open "5, 45, 45, 218501, 7" NOT)
# The key is spent.
string(REGEX MATCH "\\[801, [0-9]+\\]" key "${state_sealed_open}")
if(key)
    message(FATAL_ERROR "sealed_open: the key is still held")
endif()

sealed(sealed_home 2)
expect_done(sealed_home 2185)
expect_marker(sealed_home "6, 45, 45, 0, 8")
string(REGEX MATCH "\\[801, 1\\]" key "${state_sealed_home}")
if(NOT key)
    message(FATAL_ERROR "sealed_home: the key was spent on a chest taken home")
endif()

sealed(sealed_left 3)
expect_done(sealed_left 2185 NOT)
expect_marker(sealed_left "5, 45, 45, 218501, 7")
