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

# Story event 01040 with autoplay over the kit's text (fourteen lines, then a terminator): lines 1 to 11 in the text
# window, 12 to 14 on banners, no line past 14, and the event done at its end.
execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --event 1040 --frames 3000 --no-raster --autoplay
                        --stop-after-event 1040 --state ${WORK}/1040.json --draw-log ${WORK}/1040.jsonl
                RESULT_VARIABLE rc)
file(READ ${WORK}/1040.json state)
file(STRINGS ${WORK}/1040.jsonl texts REGEX "\"text\": \"[^\"]*01040")
set(window "")
set(banners "")
foreach(entry IN LISTS texts)
    if(entry MATCHES "01040(, line |\\\\u30fb)([0-9]+)")
        set(line ${CMAKE_MATCH_2})
        # Banner text stands 200 px right of the banner's centre at x 180.
        if(entry MATCHES "\"ints\": \\[380, ")
            list(APPEND banners ${line})
        else()
            list(APPEND window ${line})
        endif()
    endif()
endforeach()
list(REMOVE_DUPLICATES window)
list(REMOVE_DUPLICATES banners)
string(REGEX MATCH "\"done\": \\[[0-9, ]*\\]" done "${state}")
if(NOT rc EQUAL 0 OR NOT state MATCHES "\"event\": {\"current\": 0," OR NOT done MATCHES "[[ ]1040[],]"
   OR NOT window STREQUAL "1;2;3;4;5;6;7;8;9;10;11" OR NOT banners STREQUAL "12;13;14")
    message(FATAL_ERROR "event 1040 with autoplay (${rc}): window lines '${window}', banners '${banners}': ${state}")
endif()
