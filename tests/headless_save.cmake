# Saving and loading through the driver: an empty slot is refused without touching a file; the town's autoplay goes
# through the gate into the first dungeon after writing the autosave; --load of the autosave continues in the town
# and enters again; the archive saves into slot 1 (105 files of their fixed sizes); a damaged slot is refused and
# leaves the working automaps as they were; a save cut short is finished by the next start.
include(${CMAKE_CURRENT_LIST_DIR}/headless_common.cmake)

function(run_driver name)
    execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --no-raster --state ${WORK}/${name}.json ${ARGN}
                    RESULT_VARIABLE rc ERROR_VARIABLE err)
    set(rc "${rc}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
    set(state "" PARENT_SCOPE)
    if(EXISTS ${WORK}/${name}.json)
        file(READ ${WORK}/${name}.json st)
        set(state "${st}" PARENT_SCOPE)
    endif()
endfunction()

function(tree_listing out)
    file(GLOB_RECURSE files RELATIVE ${WORK}/game ${WORK}/game/SaveData/* ${WORK}/game/Content/data1/Dungeon/OD/*)
    list(SORT files)
    set(listing "")
    foreach(f ${files})
        file(SHA1 ${WORK}/game/${f} sum)
        string(APPEND listing "${f} ${sum}\n")
    endforeach()
    set(${out} "${listing}" PARENT_SCOPE)
endfunction()

# An empty slot: refused with a message, and no file written (after a first start has made what a start makes).
run_driver(first --frames 1)
tree_listing(before)
run_driver(empty --load 3 --frames 5)
tree_listing(after)
if(rc EQUAL 0 OR NOT err MATCHES "slot 3 is empty or damaged" OR NOT before STREQUAL after)
    message(FATAL_ERROR "--load of an empty slot: ${rc} ${err}")
endif()

# The town's autoplay: the scenes due at the facilities, then hub -> gate -> dungeon 1 at its first entry point, the
# autosave written on the way.
run_driver(enter --scene town --autoplay --frames 3000)
if(NOT rc EQUAL 0 OR NOT state MATCHES "\"scene\": 2,"
   OR NOT state MATCHES "\"dungeon\": {\"dungeon\": 1, \"floor\": 1,"
   OR NOT state MATCHES "\"save\": {\"currentSlot\": -1, \"slots\": \\[0, 0, 0, 0, 0, 1\\]}")
    message(FATAL_ERROR "entering the first dungeon from the town: ${rc} ${err} ${state}")
endif()

# The autosave holds the town as it was: loading it starts at the hub in slot 6, and autoplay enters again.
run_driver(loaded --load 6 --frames 3)
if(NOT rc EQUAL 0 OR NOT state MATCHES "\"scene\": 1," OR NOT state MATCHES "\"town\": {\"facility\": 0,"
   OR NOT state MATCHES "\"save\": {\"currentSlot\": 6,")
    message(FATAL_ERROR "--load 6: ${rc} ${err} ${state}")
endif()
string(REGEX MATCH "\"hubState\": [0-9]+" hub "${state}")
run_driver(reentered --load 6 --autoplay --frames 700)
if(NOT rc EQUAL 0 OR NOT state MATCHES "\"scene\": 2," OR NOT state MATCHES "\"dungeon\": {\"dungeon\": 1, \"floor\": 1,")
    message(FATAL_ERROR "--load 6 --autoplay: ${rc} ${err} ${state}")
endif()

# The archive: hub Up twice to the archive, OK; a scene due there plays through OK, then OK opens the save list,
# whose cursor starts on slot 1 after a load of the autosave, and OK saves into that empty slot at once. Further OKs
# go back to the list and ask before overwriting slot 1 (not this game's slot), so the archive ends in one of those.
set(t 10)
set(script "")
if(hub STREQUAL "\"hubState\": 1000")
    set(t 200)
    set(script "190 ok\n")
endif()
math(EXPR t1 "${t} + 4")
math(EXPR t2 "${t} + 10")
math(EXPR first "${t} + 110")
math(EXPR last "${t} + 900")
math(EXPR end "${t} + 920")
string(APPEND script "${t} up\n${t1} up\n${t2} ok\n")
foreach(f RANGE ${first} ${last} 20)
    string(APPEND script "${f} ok\n")
endforeach()
file(WRITE ${WORK}/archive.txt "${script}")
run_driver(saved --load 6 --input ${WORK}/archive.txt --frames ${end})
if(NOT rc EQUAL 0 OR NOT state MATCHES "\"facility\": 6," OR NOT state MATCHES "\"archiveState\": 1[012],"
   OR NOT state MATCHES "\"event\": {\"current\": 0,"
   OR NOT state MATCHES "\"save\": {\"currentSlot\": 6, \"slots\": \\[1, 0, 0, 0, 0, 1\\]}")
    message(FATAL_ERROR "saving from the archive: ${rc} ${err} ${state}")
endif()
file(GLOB slotFiles ${WORK}/game/SaveData/Save01/*)
list(LENGTH slotFiles count)
if(NOT count EQUAL 105)
    message(FATAL_ERROR "slot 1 holds ${count} files, not 105")
endif()
foreach(pair SHD01.vqx:181 PGD01.vqx:30008 PKO01.vqx:40000 EEF01.vqx:1201 EEN01.vqx:4804 EVF01.vqx:120000
             EEH01.vqx:2004 C001.vqx:3036 C048.vqx:3036 0101_OD.txt:22500 1005_OD.txt:22500)
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 name)
    list(GET pair 1 size)
    file(SIZE ${WORK}/game/SaveData/Save01/${name} actual)
    if(NOT actual EQUAL size)
        message(FATAL_ERROR "SaveData/Save01/${name} is ${actual} bytes, not ${size}")
    endif()
endforeach()

# A save cut short between the two renames of its swap (the slot moved aside, the whole new one beside it): the
# start puts the new one in before anything reads a slot, and leaves nothing beside the slots.
function(slot_listing out)
    file(GLOB files RELATIVE ${WORK}/game/SaveData/Save01 ${WORK}/game/SaveData/Save01/*)
    list(SORT files)
    set(listing "")
    foreach(f ${files})
        file(SHA1 ${WORK}/game/SaveData/Save01/${f} sum)
        string(APPEND listing "${f} ${sum}\n")
    endforeach()
    set(${out} "${listing}" PARENT_SCOPE)
endfunction()
slot_listing(whole)
file(RENAME ${WORK}/game/SaveData/Save01 ${WORK}/game/SaveData/Save01.new)
file(COPY ${WORK}/game/SaveData/Save06/ DESTINATION ${WORK}/game/SaveData/Save01.old)
run_driver(recovered --load 1 --frames 3)
slot_listing(after)
if(NOT rc EQUAL 0 OR NOT state MATCHES "\"save\": {\"currentSlot\": 1," OR NOT after STREQUAL whole
   OR EXISTS ${WORK}/game/SaveData/Save01.new OR EXISTS ${WORK}/game/SaveData/Save01.old)
    message(FATAL_ERROR "a swap cut short: ${rc} ${err} ${state}")
endif()

# A damaged slot: the party file cut short is refused, and neither the slot nor the working automaps change.
file(REMOVE ${WORK}/game/SaveData/Save01/PGD01.vqx)
file(WRITE ${WORK}/game/SaveData/Save01/PGD01.vqx "short")
tree_listing(before)
run_driver(damaged --load 1 --frames 5)
tree_listing(after)
if(rc EQUAL 0 OR NOT err MATCHES "slot 1 is empty or damaged" OR NOT before STREQUAL after)
    message(FATAL_ERROR "--load of a damaged slot: ${rc} ${err}")
endif()
