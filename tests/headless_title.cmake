# The real entry and loop in the driver: first start writes the options file and the title draws its intro; Quit ends
# the run with exit code 0; New game reaches the first floor with the prologue 370 updates after OK; the autoplay
# starts a new game when no slot is used and loads the autosave once there is one.
include(${CMAKE_CURRENT_LIST_DIR}/headless_common.cmake)

execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --no-raster --frames 130 --state ${WORK}/state.json
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "driver failed: ${rc}")
endif()
file(READ ${WORK}/state.json state)
# The intro ends on its 120th update and the menu opens on Load.
if(NOT state MATCHES "\"frame\": 130, \"scene\": 0, \"language\": [01], \"title\": {\"state\": 1, \"menuCursor\": 2, \"stateFrame\": 10}")
    message(FATAL_ERROR "unexpected state: ${state}")
endif()
file(SIZE ${WORK}/game/SaveData/opt.vqx size)
if(NOT size EQUAL 1100)
    message(FATAL_ERROR "options file has ${size} bytes")
endif()
if(EXISTS ${WORK}/game/SaveData/key.vqx)
    message(FATAL_ERROR "the key file was written on a first start")
endif()
# Drawn frames are slow in the software renderer: the screenshot is taken early in a run of its own.
execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --frames 3 --screenshot 3:${WORK}/title.png RESULT_VARIABLE rc)
file(READ ${WORK}/title.png header LIMIT 24 HEX)
if(NOT header STREQUAL "89504e470d0a1a0a0000000d494844520000078000000438")
    message(FATAL_ERROR "screenshot is not a 1920x1080 PNG: ${header}")
endif()

# OK skips the intro, Down three times from Load reaches Quit, OK on frame 40: the scene ends on the 60th frame after,
# and the next frame leaves the loop with exit code 0.
file(WRITE ${WORK}/quit.txt "5 ok\n10 down\n20 down\n30 down\n40 ok\n")
execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --no-raster --scene title --frames 500 --input ${WORK}/quit.txt
                        --state ${WORK}/quit.json RESULT_VARIABLE rc)
file(READ ${WORK}/quit.json state)
if(NOT rc EQUAL 0 OR NOT state MATCHES "\"frame\": 101, \"scene\": 10")
    message(FATAL_ERROR "quit failed: ${rc} ${state}")
endif()

# New game on frame 20: the title still shows on frame 389, the first floor with the prologue on frame 390.
file(WRITE ${WORK}/new.txt "5 ok\n10 up\n20 ok\n")
foreach(frames 389 390)
    execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --no-raster --frames ${frames} --input ${WORK}/new.txt
                            --state ${WORK}/new${frames}.json RESULT_VARIABLE rc)
    file(READ ${WORK}/new${frames}.json new${frames})
endforeach()
if(NOT rc EQUAL 0 OR NOT new389 MATCHES "\"scene\": 0, \"language\": [01], \"title\": {\"state\": 12"
   OR NOT new390 MATCHES "\"scene\": 2, "
   OR NOT new390 MATCHES "\"dungeon\": {\"dungeon\": 1, \"floor\": 1, \"x\": 57, \"y\": 123, \"facing\": 2"
   OR NOT new390 MATCHES "\"event\": {\"current\": 1025"
   OR NOT new390 MATCHES "\"currentSlot\": 1")
    message(FATAL_ERROR "new game: ${rc}\n${new389}\n${new390}")
endif()

# Autoplay from a folder without saves: the load list shows none, so the menu starts a new game.
file(REMOVE_RECURSE ${WORK}/game/SaveData)
execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --no-raster --scene title --autoplay --frames 400
                        --state ${WORK}/auto_new.json RESULT_VARIABLE rc)
file(READ ${WORK}/auto_new.json state)
if(NOT rc EQUAL 0 OR NOT state MATCHES "\"scene\": 2, " OR NOT state MATCHES "\"event\": {\"current\": 1025")
    message(FATAL_ERROR "autoplay new game: ${rc} ${state}")
endif()

# With the autosave written (the town's autoplay plays the scenes due at the facilities, then enters the dungeon
# through the gate), the autoplay loads slot 6 into the town's hub.
file(REMOVE_RECURSE ${WORK}/game/SaveData)
execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --no-raster --scene town --autoplay --frames 3000
                        --state ${WORK}/autosave.json RESULT_VARIABLE rc)
file(READ ${WORK}/autosave.json state)
if(NOT rc EQUAL 0 OR NOT state MATCHES "\"slots\": \\[0, 0, 0, 0, 0, 1\\]")
    message(FATAL_ERROR "no autosave to load: ${rc} ${state}")
endif()
execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --no-raster --scene title --autoplay --frames 140
                        --state ${WORK}/auto_load.json RESULT_VARIABLE rc)
file(READ ${WORK}/auto_load.json state)
if(NOT rc EQUAL 0 OR NOT state MATCHES "\"scene\": 1, " OR NOT state MATCHES "\"title\": {\"state\": 22"
   OR NOT state MATCHES "\"currentSlot\": 6" OR NOT state MATCHES "\"town\": {\"facility\": 0")
    message(FATAL_ERROR "autoplay load: ${rc} ${state}")
endif()

# A game folder without Content, and with a file where SaveData belongs, still starts and runs on its defaults; each
# problem is reported once on stderr, however many files it stands for.
file(MAKE_DIRECTORY ${WORK}/bare)
file(WRITE ${WORK}/bare/SaveData "not a folder")
execute_process(COMMAND ${DRIVER} --dir ${WORK}/bare --frames 30 --state ${WORK}/bare.json
                RESULT_VARIABLE rc ERROR_VARIABLE err)
file(READ ${WORK}/bare.json state)
# The reports as a list (their semicolons made commas), in the order the start-up meets them: the game system's
# images come before the save folders.
string(REPLACE ";" "," err "${err}")
string(REGEX MATCHALL "mirehold: [^\n]*" reports "${err}")
set(expected "mirehold: cannot read Content (missing), using defaults"
             "mirehold: cannot create SaveData, nothing is saved there")
if(NOT rc EQUAL 0 OR NOT state MATCHES "\"frame\": 30" OR NOT reports STREQUAL "${expected}")
    message(FATAL_ERROR "bare game folder: ${rc} ${state}\n${err}")
endif()

# A frame number past the driver's range is refused with the range it takes, and a screenshot the run can never
# take (past its last frame, or with nothing drawn) is refused before the run. Each row: the arguments, then the
# words of the refusal.
set(x ${WORK}/x.png)
set(y ${WORK}/y.png)
foreach(row "--frames;100000001;--frames needs a number of frames 1\\.\\.100000000"
            "--screenshot;100000001:x.png;--screenshot needs FRAME:PATH with FRAME 1\\.\\.100000000"
            "--screenshot;61:${x};--screenshot frame 61 is past the run's last frame 60"
            "--screenshot;11:${x};--frames;10;--screenshot;5:${y};frame 11 is past the run's last frame 10"
            "--no-raster;--screenshot;5:${x};--screenshot cannot be combined with --no-raster")
    list(POP_BACK row expected)
    execute_process(COMMAND ${DRIVER} --dir ${WORK}/game ${row}
                    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
    if(rc EQUAL 0 OR NOT err MATCHES "${expected}" OR EXISTS ${x} OR EXISTS ${y})
        message(FATAL_ERROR "${row}: ${rc} ${err}")
    endif()
endforeach()
