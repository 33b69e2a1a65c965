# The first chapter unattended: from the title's New game through the prologue, the town, dungeon 1 and its first
# boss (battle 1036) back to the town, where the autosave is written; loading that slot gives the same party: the
# first chapter's three in their places, and the joined characters the base added after them, as the run took them
# into the dungeon.
include(${CMAKE_CURRENT_LIST_DIR}/headless_common.cmake)

execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --no-raster --scene title --autoplay --seed 2 --frames 40000
                        --state ${WORK}/run.json RESULT_VARIABLE rc)
file(READ ${WORK}/run.json run)
string(REGEX MATCH "\"done\": \\[[0-9, ]*\\]" done "${run}")
if(NOT rc EQUAL 0 OR NOT done MATCHES "[[ ]1036[],]" OR NOT done MATCHES "[[ ]109[],]"
   OR NOT run MATCHES "\"slots\": \\[0, 0, 0, 0, 0, 1\\]")
    message(FATAL_ERROR "the first chapter unattended (${rc}): ${done} ${run}")
endif()

# The autosave of the last return (or of the next departure, both write it) loads: the party in the formation the run
# entered the dungeon with (the first chapter's three first), the boss's scene done. A run out on its next trip holds
# the formation it saved on leaving; one that ends in the town may have rearranged it at the base since, so only the
# first is compared.
string(REGEX MATCH "\"formation\": \\[[0-9, ]*\\]" runFormation "${run}")
execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --no-raster --load 6 --frames 5 --state ${WORK}/load.json
                RESULT_VARIABLE rc)
file(READ ${WORK}/load.json load)
string(REGEX MATCH "\"done\": \\[[0-9, ]*\\]" loadDone "${load}")
string(REGEX MATCH "\"formation\": \\[[0-9, ]*\\]" loadFormation "${load}")
set(formationKept TRUE)
if(run MATCHES "\"scene\": [23]," AND NOT loadFormation STREQUAL runFormation)
    set(formationKept FALSE)
endif()
if(NOT rc EQUAL 0 OR NOT load MATCHES "\"scene\": 1," OR NOT loadFormation MATCHES "^\"formation\": \\[1, 2, 3,"
   OR NOT run MATCHES "\"scene\": [123]," OR NOT formationKept OR NOT loadDone MATCHES "[[ ]1036[],]")
    message(FATAL_ERROR "loading the autosave (${rc}): ${load}")
endif()
