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
