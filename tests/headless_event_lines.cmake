# Every town scene and story event with --autoplay over the sample content. A scene that plays to its end within the
# frames shows its lines up to the highest line its script's tables name (the count the kit writes from them), so
# that no step waits on an empty or missing line; one that is still running at the last frame (a battle, a barrier
# that stays, a wait the run does not meet) has shown no line past that count. One shard of the events per run: SHARD
# of SHARDS, in the order of the driver's event list.
include(${CMAKE_CURRENT_LIST_DIR}/headless_common.cmake)

file(READ ${SOURCE_DIR}/events/SceneEventNumbers.h numbers)
string(REGEX MATCHALL "[0-9]+," events "${numbers}")
file(READ ${COUNTS} counts)

# Long enough for every scene that ends without a battle; the longest take about 2,300 frames.
set(frames 2500)
set(index 0)
set(failures "")
foreach(entry IN LISTS events)
    string(REGEX MATCH "[0-9]+" n "${entry}")
    math(EXPR mine "${index} % ${SHARDS}")
    math(EXPR index "${index} + 1")
    if(NOT mine EQUAL SHARD)
        continue()
    endif()
    string(REGEX MATCH "{${n}, ([0-9]+)}" _ "${counts}")
    set(expected ${CMAKE_MATCH_1})
    file(REMOVE_RECURSE ${WORK}/game/SaveData)
    # The draw log goes through a pipe, keeping only the texts of this event's lines.
    string(LENGTH "0000${n}" len)
    math(EXPR start "${len} - 5")
    string(SUBSTRING "0000${n}" ${start} 5 padded)
    execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --event ${n} --frames ${frames} --no-raster --autoplay
                            --stop-after-event ${n} --state ${WORK}/state.json --draw-log /dev/stdout
                    COMMAND grep -o "\"text\": \"[^\"]*${padded}\\(, line \\|\\\\u30fb\\)[0-9]*"
                    OUTPUT_VARIABLE texts RESULTS_VARIABLE rcs ERROR_VARIABLE err)
    list(GET rcs 0 rc)
    string(REGEX MATCHALL "[0-9]+\n" shown "${texts}")
    set(top 0)
    set(lines "")
    foreach(s IN LISTS shown)
        string(STRIP "${s}" s)
        list(APPEND lines ${s})
        if(s GREATER top)
            set(top ${s})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES lines)
    list(JOIN lines " " lines)
    file(READ ${WORK}/state.json state)
    string(REGEX MATCH "\"done\": \\[[0-9, ]*\\]" done "${state}")
    set(short FALSE)
    if(done MATCHES "[[ ]${n}[],]")
        if(top LESS expected)
            set(short TRUE)
        endif()
    elseif(top GREATER expected AND expected GREATER 0)
        set(short TRUE)
    endif()
    if(NOT rc EQUAL 0 OR short OR err MATCHES "ERROR|runtime error")
        list(APPEND failures "${n}: exit ${rc}, highest line ${top} of ${expected} (shown: ${lines}) ${err}")
    endif()
endforeach()
if(failures)
    string(REPLACE ";" "\n" failures "${failures}")
    message(FATAL_ERROR "events whose lines stop short:\n${failures}")
endif()
