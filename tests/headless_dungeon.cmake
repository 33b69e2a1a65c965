# The dungeon through the driver: where --dungeon places the party, walking by held buttons, the autoplay's walk with
# its battles on floors with rafts and ice, and the return to the town writing the floor's automap.
include(${CMAKE_CURRENT_LIST_DIR}/headless_common.cmake)

function(run name)
    execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --no-raster --state ${WORK}/${name}.json ${ARGN}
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

# Start cells: the gate's entry of floor 1, the stairs' arrival on a lower floor, a given cell.
run(gate --dungeon 1 1 --frames 10)
expect(gate 2 scene)
foreach(pair "dungeon;1" "floor;1" "x;76" "y;74" "facing;1" "state;0")
    list(GET pair 0 key)
    list(GET pair 1 value)
    expect(gate ${value} dungeon ${key})
endforeach()
run(stairs --dungeon 1 2 --frames 10)
expect(stairs 50 dungeon x)
expect(stairs 94 dungeon y)
expect(stairs 2 dungeon facing)
run(cell --dungeon 4 1 70 72 --frames 10)
expect(cell 70 dungeon x)
expect(cell 72 dungeon y)

# OK releases the title card; held Left then walks cell by cell, 12 frames each, revealing the map, and turns the
# party even where a wall stops it.
file(WRITE ${WORK}/walk.txt "40 ok\n200-259 left\n")
run(walk --dungeon 1 1 --input ${WORK}/walk.txt --frames 300)
expect(walk 1 dungeon state)
expect(walk 8 dungeon facing)
string(JSON x GET "${state_walk}" dungeon x)
string(JSON steps GET "${state_walk}" dungeon steps)
string(JSON explored GET "${state_walk}" dungeon explored)
math(EXPR walked "76 - ${x}")
if(NOT walked EQUAL steps OR NOT steps GREATER 0 OR explored LESS 20)
    message(FATAL_ERROR "walk: x ${x}, steps ${steps}, explored ${explored}")
endif()

# Walk, battle, return: with seed 1 the autoplay's first random battle starts on frame 742 and hands back to the
# dungeon by frame 1080. The map keeps every cell it had (the percentage of the heads-up display is the encounter
# gauge, which starts again from 0 after the battle; the map has no percentage).
run(battle_start --dungeon 1 1 --autoplay --seed 1 --frames 742)
run(battle_back --dungeon 1 1 --autoplay --seed 1 --frames 1080)
expect(battle_start 10 dungeon state)
expect(battle_start 0 party battlesWon)
expect(battle_back 5 dungeon state)
expect(battle_back 1 party battlesWon)
foreach(key explored steps x y)
    string(JSON value GET "${state_battle_start}" dungeon ${key})
    expect(battle_back ${value} dungeon ${key})
endforeach()

# The autoplay explores and fights; floors with a raft crossing (6) and ice (4, 8) included.
foreach(d 1 4 6 8 9)
    run(auto${d} --dungeon ${d} 1 --autoplay --seed ${d} --frames 3000)
    string(JSON steps GET "${state_auto${d}}" dungeon steps)
    if(steps LESS 100)
        message(FATAL_ERROR "autoplay in dungeon ${d}: only ${steps} steps")
    endif()
endforeach()

# A lost battle leads home and stores the floor's automap (this seed loses one; should it win, the walk goes on).
run(lost --dungeon 2 1 --autoplay --seed 3 --frames 5000)
string(JSON scene GET "${state_lost}" scene)
if(scene EQUAL 1)
    file(READ ${WORK}/game/Content/data1/Dungeon/OD/0201_OD.txt automap HEX)
    string(LENGTH "${automap}" length)
    if(NOT length EQUAL 45000 OR NOT automap MATCHES "02")
        message(FATAL_ERROR "the automap of floor 2.1 was not stored (${length} hex digits)")
    endif()
endif()
