# The first chapter unattended: from the title's New game through the prologue, the town, dungeon 1 and its first
# boss (battle 1036) back to the town, where the autosave is written; loading that slot gives the same party.
include(${CMAKE_CURRENT_LIST_DIR}/headless_common.cmake)

execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --no-raster --scene title --autoplay --seed 2 --frames 40000
                        --state ${WORK}/run.json RESULT_VARIABLE rc)
file(READ ${WORK}/run.json run)
string(REGEX MATCH "\"done\": \\[[0-9, ]*\\]" done "${run}")
if(NOT rc EQUAL 0 OR NOT done MATCHES "[[ ]1036[],]" OR NOT done MATCHES "[[ ]109[],]"
   OR NOT run MATCHES "\"slots\": \\[0, 0, 0, 0, 0, 1\\]")
    message(FATAL_ERROR "the first chapter unattended (${rc}): ${done} ${run}")
endif()

# The autosave of the last return loads: the party of three in its formation, the boss's scene done.
execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --no-raster --load 6 --frames 5 --state ${WORK}/load.json
                RESULT_VARIABLE rc)
file(READ ${WORK}/load.json load)
string(REGEX MATCH "\"done\": \\[[0-9, ]*\\]" loadDone "${load}")
if(NOT rc EQUAL 0 OR NOT load MATCHES "\"scene\": 1," OR NOT load MATCHES "\"formation\": \\[1, 2, 3, 0,"
   OR NOT loadDone MATCHES "[[ ]1036[],]")
    message(FATAL_ERROR "loading the autosave (${rc}): ${load}")
endif()
