# The driver runs the platform gallery on generated content and writes a 1920x1080 screenshot and its state.
include(${CMAKE_CURRENT_LIST_DIR}/headless_common.cmake)
execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --gallery --frames 60 --screenshot 30:${WORK}/gallery.png
                        --state ${WORK}/state.json
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "driver failed: ${rc}")
endif()
file(READ ${WORK}/gallery.png header LIMIT 24 HEX)
# PNG signature, IHDR, width 0x780 (1920) and height 0x438 (1080).
if(NOT header STREQUAL "89504e470d0a1a0a0000000d494844520000078000000438")
    message(FATAL_ERROR "screenshot is not a 1920x1080 PNG: ${header}")
endif()
file(READ ${WORK}/state.json state)
if(NOT state MATCHES "\"frame\": 60")
    message(FATAL_ERROR "state has no frame 60: ${state}")
endif()

# Bad arguments and a missing game folder fail with a message.
execute_process(COMMAND ${DRIVER} --dir ${WORK}/missing RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "does not exist")
    message(FATAL_ERROR "missing folder accepted: ${rc} ${err}")
endif()
execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --frames zero RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0)
    message(FATAL_ERROR "bad --frames accepted")
endif()
execute_process(COMMAND ${DRIVER} --help RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "--screenshot")
    message(FATAL_ERROR "--help failed")
endif()

# The sample content's labels are words, not "<Table> <row>" placeholders: in English, the battle screens' galleries
# draw these rows' texts, and none of the battle, town, menu, dungeon or title rows they draw is a placeholder.
set(label_cases
    "battle-command|Battle 10|Spells" "battle-command|Battle 30|Charge" "battle-command|Battle 40|Defend"
    "battle-command|Battle 50|Escape" "battle-command|Battle 60|Swap" "battle-command|Battle 70|Inspect"
    "battle-command|Battle 101|Command" "battle-command|Battle 103|Order" "battle-command|Battle 199|Range"
    "battle-end|Battle 140|VICTORY" "battle-end|Battle 142|Results" "battle-end|Battle 150|Drops"
    "panels|Menu 10|Status" "panels|Town 210|Formation")
foreach(gallery battle-command battle-end panels)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
                            ${DRIVER} --dir ${WORK}/game --gallery ${gallery} --frames 30 --no-raster
                            --draw-log ${WORK}/${gallery}.jsonl
                    RESULT_VARIABLE rc)
    file(STRINGS ${WORK}/${gallery}.jsonl texts REGEX "\"text\": ")
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "gallery ${gallery} failed: ${rc}")
    endif()
    foreach(case IN LISTS label_cases)
        string(REPLACE "|" ";" case "${case}")
        list(GET case 0 where)
        list(GET case 1 row)
        list(GET case 2 word)
        if(where STREQUAL gallery AND NOT texts MATCHES "\"text\": \"${word}\"")
            message(FATAL_ERROR "gallery ${gallery} shows no \"${word}\" (${row})")
        endif()
    endforeach()
    string(REGEX MATCH "\"text\": \"[^\"]*(Battle|Town|Menu|Dungeon|Title) [0-9]+" placeholder "${texts}")
    if(placeholder)
        message(FATAL_ERROR "gallery ${gallery} shows a placeholder: ${placeholder}")
    endif()
endforeach()
