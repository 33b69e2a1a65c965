# The real entry and loop in the driver: first start writes the options file, the placeholder title draws, and
# choosing Quit ends the run with exit code 0.
include(${CMAKE_CURRENT_LIST_DIR}/headless_common.cmake)

execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --frames 130 --screenshot 120:${WORK}/title.png
                        --state ${WORK}/state.json RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "driver failed: ${rc}")
endif()
file(READ ${WORK}/state.json state)
if(NOT state MATCHES "\"frame\": 130, \"scene\": 0")
    message(FATAL_ERROR "unexpected state: ${state}")
endif()
file(SIZE ${WORK}/game/SaveData/opt.vqx size)
if(NOT size EQUAL 1100)
    message(FATAL_ERROR "options file has ${size} bytes")
endif()
if(EXISTS ${WORK}/game/SaveData/key.vqx)
    message(FATAL_ERROR "the key file was written on a first start")
endif()
file(READ ${WORK}/title.png header LIMIT 24 HEX)
if(NOT header STREQUAL "89504e470d0a1a0a0000000d494844520000078000000438")
    message(FATAL_ERROR "screenshot is not a 1920x1080 PNG: ${header}")
endif()

# Down twice, then OK on "Quit" at frame 30: the next frame leaves the loop, with exit code 0.
file(WRITE ${WORK}/quit.txt "10 down\n20 down\n30 ok\n")
execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --frames 500 --input ${WORK}/quit.txt
                        --state ${WORK}/quit.json RESULT_VARIABLE rc)
file(READ ${WORK}/quit.json state)
if(NOT rc EQUAL 0 OR NOT state MATCHES "\"frame\": 31, \"scene\": 10")
    message(FATAL_ERROR "quit failed: ${rc} ${state}")
endif()

# A game folder without Content, and with a file where SaveData belongs, still starts and runs on its defaults; each
# problem is reported once on stderr, however many files it stands for.
file(MAKE_DIRECTORY ${WORK}/bare)
file(WRITE ${WORK}/bare/SaveData "not a folder")
execute_process(COMMAND ${DRIVER} --dir ${WORK}/bare --frames 30 --state ${WORK}/bare.json
                RESULT_VARIABLE rc ERROR_VARIABLE err)
file(READ ${WORK}/bare.json state)
# The reports as a list (their semicolons made commas), in the order the start-up meets them.
string(REPLACE ";" "," err "${err}")
string(REGEX MATCHALL "mirehold: [^\n]*" reports "${err}")
set(expected "mirehold: cannot create SaveData, nothing is saved there"
             "mirehold: cannot read Content (missing), using defaults")
if(NOT rc EQUAL 0 OR NOT state MATCHES "\"frame\": 30" OR NOT reports STREQUAL "${expected}")
    message(FATAL_ERROR "bare game folder: ${rc} ${state}\n${err}")
endif()
