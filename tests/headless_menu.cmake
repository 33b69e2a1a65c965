# --scene menu through the driver: the in-game menu opened from the town's hub, its bar opening the formation screen
# where a swap changes the formation, return to town refused from the town, and Cancel closing back to the town.
include(${CMAKE_CURRENT_LIST_DIR}/headless_common.cmake)

function(run_menu name frames input)
    file(WRITE ${WORK}/${name}.txt "${input}")
    execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --scene menu --frames ${frames} --no-raster
                            --input ${WORK}/${name}.txt --state ${WORK}/${name}.json RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "--scene menu (${name}) failed: ${rc}")
    endif()
    file(READ ${WORK}/${name}.json state)
    set(state "${state}" PARENT_SCOPE)
endfunction()

run_menu(open 30 "")
if(NOT state MATCHES "\"scene\": 5," OR NOT state MATCHES "\"menu\": {\"screen\": 0, \"origin\": 0,")
    message(FATAL_ERROR "--scene menu: ${state}")
endif()

# Entry 3 (return to town) is refused in the town: the bar stays.
run_menu(refused 60 "30 down\n34 down\n38 down\n42 ok\n")
if(NOT state MATCHES "\"menu\": {\"screen\": 0, \"origin\": 0, \"barPhase\": [0-9]+, \"barCursor\": 3,")
    message(FATAL_ERROR "return to town from the town: ${state}")
endif()

# Entry 4 opens the formation; slot 0 swapped with slot 1; Cancel to the bar, Cancel closes back to the town.
set(swap "30 down\n34 down\n38 down\n42 down\n46 ok\n80 ok\n84 right\n88 ok\n")
run_menu(swapped 96 "${swap}")
if(NOT state MATCHES "\"menu\": {\"screen\": 5," OR NOT state MATCHES "\"formation\": \\[2, 1, 3, ")
    message(FATAL_ERROR "swapping on the formation screen: ${state}")
endif()
run_menu(closed 140 "${swap}100 cancel\n104 cancel\n")
if(NOT state MATCHES "\"scene\": 1," OR NOT state MATCHES "\"formation\": \\[2, 1, 3, ")
    message(FATAL_ERROR "closing the menu: ${state}")
endif()
