# Short seeded samples of the two unattended scripts: the random-input soak from three starting scenes and the story
# run from the title (a few thousand frames each, so neither is expected to end the story or to sample memory).
include(${CMAKE_CURRENT_LIST_DIR}/headless_common.cmake)
get_filename_component(root ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)

execute_process(COMMAND bash ${root}/tools/scripts/soak.sh ${DRIVER} ${WORK}/game 9000 3
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "seed 3 \\(--scene menu\\): 3000 frames")
    message(FATAL_ERROR "soak sample (${rc}):\n${out}\n${err}")
endif()

execute_process(COMMAND bash ${root}/tools/scripts/story-run.sh ${DRIVER} ${WORK}/game 2 6000
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
# The prologue's first event is finished within the sample.
if(NOT rc EQUAL 0 OR NOT out MATCHES "events finished in order: \\[1025")
    message(FATAL_ERROR "story run sample (${rc}):\n${out}\n${err}")
endif()
