# Every town scene and story event with --autoplay over the sample content: each shows its lines in order up to the
# highest line its script's tables name (the count the kit writes from them), so that no step waits on an empty or
# missing line. One shard of the events per run: SHARD of SHARDS, in the order of the driver's event list.
include(${CMAKE_CURRENT_LIST_DIR}/headless_common.cmake)

file(READ ${SOURCE_DIR}/events/SceneEventNumbers.h numbers)
string(REGEX MATCHALL "[0-9]+," events "${numbers}")
file(READ ${COUNTS} counts)

# Where autoplay's run ends before the script's last line: the line it reaches instead, and why.
set(reach_1032 3)  # character 1 has joined: the shorter explanation of the barrier
set(reach_1025 0)  # the prologue opens on its battle, which the run does not finish within its frames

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
    if(DEFINED reach_${n})
        set(expected ${reach_${n}})
    endif()
    file(REMOVE_RECURSE ${WORK}/game/SaveData)
    # The draw log goes through a pipe, keeping only the texts of this event's lines.
    string(LENGTH "0000${n}" len)
    math(EXPR start "${len} - 5")
    string(SUBSTRING "0000${n}" ${start} 5 padded)
    execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --event ${n} --frames ${frames} --no-raster --autoplay
                            --stop-after-event ${n} --draw-log /dev/stdout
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
    if(NOT rc EQUAL 0 OR top LESS expected OR err MATCHES "ERROR|runtime error")
        list(APPEND failures "${n}: exit ${rc}, highest line ${top} of ${expected} (shown: ${lines}) ${err}")
    endif()
endforeach()
if(failures)
    string(REPLACE ";" "\n" failures "${failures}")
    message(FATAL_ERROR "events whose lines stop short:\n${failures}")
endif()
