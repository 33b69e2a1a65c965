# Short seeded samples of the unattended scripts: the random-input soak from three starting scenes, the story run from
# the title and the story in pieces (a few thousand frames each, so none is expected to end the story or to sample
# memory).
include(${CMAKE_CURRENT_LIST_DIR}/headless_common.cmake)
get_filename_component(root ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)

execute_process(COMMAND bash ${root}/tools/scripts/soak.sh ${DRIVER} ${WORK}/game 9000 3
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "seed 3 \\(--scene menu\\): 3000 frames")
    message(FATAL_ERROR "soak sample (${rc}):\n${out}\n${err}")
endif()

execute_process(COMMAND bash ${root}/tools/scripts/story-run.sh ${DRIVER} ${WORK}/game 2 6000
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
# The prologue's first event is finished within the sample, and only once.
if(NOT rc EQUAL 0 OR NOT out MATCHES "events finished in order: \\[1025.*events finished more than once: none")
    message(FATAL_ERROR "story run sample (${rc}):\n${out}\n${err}")
endif()

# Pieces of 3,000 frames never get past the prologue's first event, so each piece doubles the next; the fourth would
# run 12,000 frames but stops at the limit. A piece longer than the driver runs is refused before any is played.
foreach(case "16000;3000;1;piece 3: 6000 frames.*piece 4: 4000 frames.*did not end in 16000 frames \\(4 pieces\\)"
             "16000;100000001;2;^usage")
    list(GET case 0 limit)
    list(GET case 1 length)
    list(GET case 2 expectRc)
    list(GET case 3 expectOut)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env FRAMES=${limit} bash ${root}/tools/scripts/story-pieces.sh
                            ${DRIVER} ${WORK}/game 5 ${length} ${length}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL expectRc OR NOT out MATCHES "${expectOut}")
        message(FATAL_ERROR "story in pieces of ${length} frames up to ${limit} (${rc}):\n${out}\n${err}")
    endif()
endforeach()
