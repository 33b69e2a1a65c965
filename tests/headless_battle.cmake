# Whole battles through the driver: seeded autoplay to victory (event battle and random encounter), and scripted
# give-ups to game over with the random encounter's return to the town and the event battle's retry.
include(${CMAKE_CURRENT_LIST_DIR}/headless_common.cmake)
# The draw log below is read in the Japanese tables: the first start takes its language from a Japanese locale.
set(ENV{LC_ALL} "")
set(ENV{LC_MESSAGES} "")
set(ENV{LANG} ja_JP.UTF-8)

# Runs the driver; the state dump is read into state_<name>, what it printed into out_<name>.
function(run name)
    execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --no-raster --state ${WORK}/${name}.json ${ARGN}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${name}: driver failed (${rc}): ${err}")
    endif()
    file(READ ${WORK}/${name}.json json)
    set(state_${name} "${json}" PARENT_SCOPE)
    set(out_${name} "${out}" PARENT_SCOPE)
endfunction()

# expect(name VALUE key...): the state's member at the key path equals VALUE.
function(expect name expected)
    string(JSON value GET "${state_${name}}" ${ARGN})
    if(NOT value STREQUAL expected)
        message(FATAL_ERROR "${name}: ${ARGN} is ${value}, expected ${expected}")
    endif()
endfunction()

# Victory hands back to the dungeon (scene 2) with the battle reset, the rewards paid and the write-back done.
foreach(args "--battle;1028;--seed;1" "--encounter;1;1;10;10;--seed;2" "--encounter;2;1;40;40;--seed;4")
    string(MAKE_C_IDENTIFIER "${args}" name)
    run(${name} ${args} --autoplay --frames 3000)
    expect(${name} 2 scene)
    expect(${name} 0 battle state)
    string(JSON money GET "${state_${name}}" party money)
    string(JSON exp GET "${state_${name}}" party characters 0 exp)
    if(money LESS_EQUAL 0 OR exp LESS_EQUAL 0)
        message(FATAL_ERROR "${name}: nothing paid (money ${money}, exp ${exp})")
    endif()
endforeach()

# An encounter's floor is entered as the game enters it: the victory hands back to the cell (the first floor's entry
# cell) with the cells around it mapped, and the autoplay walks on from it. On a floor never loaded the party stood
# still on an empty map.
run(handed_back --encounter 1 1 76 74 --seed 2 --autoplay --frames 220)
expect(handed_back 2 scene)
expect(handed_back 0 dungeon steps)
string(JSON explored GET "${state_handed_back}" dungeon explored)
if(explored LESS_EQUAL 0)
    message(FATAL_ERROR "handed_back: the party's cell was never mapped")
endif()
run(walk_on --encounter 1 1 76 74 --seed 2 --autoplay --frames 3000)
expect(walk_on 2 scene)
string(JSON steps GET "${state_walk_on}" dungeon steps)
if(steps LESS_EQUAL 0)
    message(FATAL_ERROR "walk_on: the party never walked after the battle")
endif()

# Give up at the first command (two yes answers): a random encounter returns to the town 170 frames after the
# defeat plus the closing transition, with the formation restored.
file(WRITE ${WORK}/giveup.txt "# open the dialog, move to yes, confirm twice\n300 extra1\n302 up\n304 ok\n306 up\n308 ok\n")
run(lost_encounter --encounter 1 1 10 10 --seed 3 --input ${WORK}/giveup.txt --frames 309)
expect(lost_encounter 20 battle state)
run(lost_encounter --encounter 1 1 10 10 --seed 3 --input ${WORK}/giveup.txt --frames 700)
expect(lost_encounter 1 scene)
expect(lost_encounter 1 party formation 0)

# An event battle waits in its defeat menu; retry sets it up again and its intro runs.
file(WRITE ${WORK}/retry.txt "500 extra1\n502 up\n504 ok\n506 up\n508 ok\n600 ok\n")
run(retry --battle 1036 --seed 4 --input ${WORK}/retry.txt --frames 590)
expect(retry 20 battle state)
run(retry --battle 1036 --seed 4 --input ${WORK}/retry.txt --frames 680)
expect(retry 3 scene)
expect(retry 0 battle state)
run(retry --battle 1036 --seed 4 --input ${WORK}/retry.txt --frames 900)
expect(retry 1 battle state)
# Each start names its enemy, the retried one too, though its slot never empties in between.
string(REGEX MATCHALL "enemy 14: CEnemy_07001\n" starts "${out_retry}")
list(LENGTH starts count)
if(NOT count EQUAL 2)
    message(FATAL_ERROR "retry: the enemy was named at ${count} battle starts, not 2: ${out_retry}")
endif()

# A person's battle through the screens: Extra 2 on every other frame attacks from the command bar (the shortcut),
# confirms the target, closes each action and finally the victory screen. The draw log shows the command bar's title
# (Battle.tsv line 101) at the first command and the victory heading (line 140) after it; the kit's Japanese table
# has "コマンド" and "勝利" there, which the log escapes.
set(script "")
foreach(frame RANGE 2 1200 2)
    string(APPEND script "${frame} extra2\n")
endforeach()
file(WRITE ${WORK}/extra2.txt "${script}")
run(screens --battle 1028 --seed 5 --input ${WORK}/extra2.txt --frames 700 --draw-log ${WORK}/draw.jsonl)
expect(screens 2 scene)
expect(screens 1 party battlesWon)
file(STRINGS ${WORK}/draw.jsonl bar REGEX "\"text\": \"\\\\u30b3\\\\u30de\\\\u30f3\\\\u30c9\"" LIMIT_COUNT 1)
file(STRINGS ${WORK}/draw.jsonl victory REGEX "\"text\": \"\\\\u52dd\\\\u5229\"" LIMIT_COUNT 1)
if(NOT bar MATCHES "^{\"frame\": ([0-9]+)")
    message(FATAL_ERROR "screens: the command bar was never drawn")
endif()
set(bar_frame ${CMAKE_MATCH_1})
if(NOT victory MATCHES "^{\"frame\": ([0-9]+)")
    message(FATAL_ERROR "screens: the victory screen was never drawn")
endif()
if(NOT bar_frame LESS CMAKE_MATCH_1)
    message(FATAL_ERROR "screens: victory (frame ${CMAKE_MATCH_1}) before the first command (frame ${bar_frame})")
endif()
