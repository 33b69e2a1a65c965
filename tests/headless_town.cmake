# --scene town through the driver: the hub with the new-game state after the prologue, the town object in the state
# dump, a facility entered from the hub starting the scene due there, OK playing it to its end, and Cancel back to the
# hub; unknown scene names are refused as bad arguments.
include(${CMAKE_CURRENT_LIST_DIR}/headless_common.cmake)

function(run_town name frames input)
    file(WRITE ${WORK}/${name}.txt "${input}")
    execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --scene town --frames ${frames} --no-raster
                            --input ${WORK}/${name}.txt --state ${WORK}/${name}.json RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "--scene town (${name}) failed: ${rc}")
    endif()
    file(READ ${WORK}/${name}.json state)
    set(state "${state}" PARENT_SCOPE)
endfunction()

# The hub at once: its first frame asks for a due scene (none: the armed ones belong to the facilities), the second
# announces the achievements the default party has earned.
run_town(start 3 "")
if(NOT state MATCHES "\"scene\": 1," OR NOT state MATCHES "\"event\": {\"current\": 0, \"done\": \\[[0-9, ]*1029, 1039\\]"
   OR NOT state MATCHES "\"town\": {\"facility\": 0, \"hubState\": 1000, \"hubCursor\": 0, \"trainingState\": 0, \"enhanceState\": 0, \"guildState\": 0, \"workshopState\": 0, \"gateState\": 0, \"archiveState\": 0, \"rematchCooldown\": 30, \"winStreak\": 0}")
    message(FATAL_ERROR "--scene town start: ${state}")
endif()

# Closing the announcement, Down twice and OK: the guild opens once the transition covers the screen, and its due
# scene 103 starts on the guild's first frame.
set(toGuild "190 ok\n230 down\n234 down\n240 ok\n")
run_town(guild 330 "${toGuild}")
if(NOT state MATCHES "\"town\": {\"facility\": 3, \"hubState\": 2, \"hubCursor\": 2,"
   OR NOT state MATCHES "\"event\": {\"current\": 103,")
    message(FATAL_ERROR "entering the guild: ${state}")
endif()

# OK through the scene's lines ends it: 103 is done and nothing else is due there (the OKs left over open the guild's
# catalog); Cancel back to the guild's menu, Cancel again leaves for the hub, whose first frame asks again.
set(lines "")
foreach(f RANGE 340 860 20)
    string(APPEND lines "${f} ok\n")
endforeach()
run_town(played 880 "${toGuild}${lines}")
if(NOT state MATCHES "\"event\": {\"current\": 0, \"done\": \\[103, " OR NOT state MATCHES "\"facility\": 3,")
    message(FATAL_ERROR "playing scene 103: ${state}")
endif()
run_town(back 1000 "${toGuild}${lines}890 cancel\n910 cancel\n")
if(NOT state MATCHES "\"town\": {\"facility\": 0, \"hubState\": 0, \"hubCursor\": 2,")
    message(FATAL_ERROR "leaving the guild: ${state}")
endif()

foreach(name bogus dungeon "")
    execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --scene ${name} --frames 1
                    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
    if(rc EQUAL 0 OR NOT err MATCHES "--scene needs")
        message(FATAL_ERROR "--scene '${name}' was not refused: ${rc} ${err}")
    endif()
endforeach()
