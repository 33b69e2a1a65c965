# --event through the driver: a town scene waits on its first line until OK, autoplay plays it to its end and the
# state lists it as done; numbers without a scene class are refused as bad arguments.
include(${CMAKE_CURRENT_LIST_DIR}/headless_common.cmake)

execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --event 101 --frames 200 --no-raster
                        --state ${WORK}/waiting.json RESULT_VARIABLE rc)
file(READ ${WORK}/waiting.json state)
set(waiting "\"event\": {\"current\": 101, \"done\": \\[\\], \"markers\": \\[\\]}")
if(NOT rc EQUAL 0 OR NOT state MATCHES "\"scene\": 1," OR NOT state MATCHES "${waiting}")
    message(FATAL_ERROR "scene 101 without input: ${rc} ${state}")
endif()

execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --event 101 --frames 600 --no-raster --autoplay
                        --state ${WORK}/played.json RESULT_VARIABLE rc)
file(READ ${WORK}/played.json state)
# (Autoplay then walks on from the hub, so only the scene's own outcome is checked.)
if(NOT rc EQUAL 0 OR NOT state MATCHES "\"event\": {\"current\": 0, \"done\": \\[101\\],")
    message(FATAL_ERROR "scene 101 with autoplay: ${rc} ${state}")
endif()

foreach(id 0 7 100 124 147 160 921 1024 1041 20001 abc)
    execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --event ${id} --frames 1
                    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
    if(rc EQUAL 0 OR NOT err MATCHES "--event needs")
        message(FATAL_ERROR "--event ${id} was not refused: ${rc} ${err}")
    endif()
endforeach()
