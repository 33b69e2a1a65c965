# Damaged files of the sample game, one reader kind per entry (KIND): a text table, a map layer, the font, the key
# file, the options file, a sheet image and a save slot. Each row damages one file of a fresh copy (random bytes of
# its size, no bytes, or its first half cut inside a character; a sheet also an image smaller than its cells, the
# font also removed) and runs the driver in the C locale, which must reach its last frame, exit 0 and print exactly
# one report: the one naming that file. Damaged options must also take the language from the locale (English).
include(${CMAKE_CURRENT_LIST_DIR}/headless_common.cmake)
find_program(PYTHON python3 REQUIRED)

# The SaveData a row starts from, made in ${WORK}/game: a first start's options file, a key file of default bindings
# (the options screen would write the same) or the autosave that the town's autoplay writes on its way to the gate.
if(KIND STREQUAL "keys" OR KIND STREQUAL "options")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${DRIVER} --dir ${WORK}/game --no-raster --frames 1
                    RESULT_VARIABLE rc)
    execute_process(COMMAND ${PYTHON} -c "import struct, sys
codes = [17, 31, 32, 30, 44, 45, 46, 47] + [0] * 8 + [8, 1, 4, 2, 16, 32, 64, 128] + [0] * 76
open(sys.argv[1], 'wb').write(struct.pack('>100i', *codes))" ${WORK}/game/SaveData/key.vqx)
elseif(KIND STREQUAL "slot")
    execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --no-raster --scene town --autoplay --frames 3000
                            --state ${WORK}/autosave.json RESULT_VARIABLE rc)
    file(READ ${WORK}/autosave.json state)
    if(NOT state MATCHES "\"slots\": \\[0, 0, 0, 0, 0, 1\\]")
        set(rc "no autosave")
    endif()
else()
    set(rc 0)
endif()
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot prepare the saves of ${KIND}: ${rc}")
endif()

# damage_row(NAME HOW PATH LINE ARGS...): PATH of a fresh copy damaged as HOW says (random, empty, half, gone, or
# like:OTHER for a copy of the file OTHER), then a run with ARGS whose reports must be exactly "mirehold: LINE".
function(damage_row name how path line)
    set(game ${WORK}/${name})
    file(REMOVE_RECURSE ${game})
    file(MAKE_DIRECTORY ${game})
    execute_process(COMMAND cp -al ${KIT_GAME}/Content ${game}/Content)
    if(EXISTS ${WORK}/game/SaveData)
        execute_process(COMMAND cp -a ${WORK}/game/SaveData ${game}/SaveData)
    endif()
    # The content files are links to the kit's own: each is removed before it is written anew.
    execute_process(COMMAND ${PYTHON} -c "import os, random, sys
path, how = sys.argv[1:3]
data = open(path, 'rb').read()
os.remove(path)
if how == 'random':
    data = random.Random(113).randbytes(len(data))
elif how == 'empty':
    data = b''
elif how == 'half':
    data = data[:len(data) // 2 | 1]
elif how.startswith('like:'):
    data = open(how[5:], 'rb').read()
if how != 'gone':
    open(path, 'wb').write(data)" ${game}/${path} ${how} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${name}: cannot damage ${path}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${DRIVER} --dir ${game} --no-raster
                            --state ${WORK}/${name}.json ${ARGN}
                    RESULT_VARIABLE rc ERROR_VARIABLE err)
    string(REPLACE ";" "," err "${err}")
    string(REGEX MATCHALL "mirehold: [^\n]*" reports "${err}")
    string(REPLACE ";" "," line "${line}")
    file(READ ${WORK}/${name}.json state)
    string(REGEX MATCH "\"frame\": [0-9]+" last "${state}")
    list(GET ARGN -1 frames)
    if(NOT rc EQUAL 0 OR NOT reports STREQUAL "mirehold: ${line}" OR NOT last STREQUAL "\"frame\": ${frames}")
        message(FATAL_ERROR "${name}: exit ${rc}, ${last}, reports \"${reports}\" instead of \"mirehold: ${line}\"")
    endif()
    if(path MATCHES "opt.vqx" AND NOT state MATCHES "\"language\": 1,")
        message(FATAL_ERROR "${name}: the damaged options did not take English from the C locale")
    endif()
endfunction()

set(defaults "; using defaults")
set(title --scene title --frames 60)
if(KIND STREQUAL "table")
    # With a header line and its mark (the title's), and without either (scanned from its first character).
    foreach(how random empty half)
        damage_row(title_${how} ${how} Content/txt1/EN/Title.tsv
                   "cannot read Content/txt1/EN/Title.tsv (damaged)${defaults}" ${title})
    endforeach()
    damage_row(skill_random random Content/txt1/EN/Skill.tsv
               "cannot read Content/txt1/EN/Skill.tsv (damaged)${defaults}" ${title})
elseif(KIND STREQUAL "map")
    foreach(how random empty half)
        damage_row(floor_${how} ${how} Content/data1/Dungeon/0101_G.txt
                   "cannot read Content/data1/Dungeon/0101_G.txt (damaged)${defaults}" --dungeon 1 1 --frames 30)
    endforeach()
elseif(KIND STREQUAL "font")
    set(font Content/img1/System/GenEiGothicP-Heavy.otf)
    foreach(how random empty half)
        damage_row(font_${how} ${how} ${font} "cannot read ${font} (cannot be decoded)${defaults}" ${title})
    endforeach()
    damage_row(font_gone gone ${font} "cannot read ${font} (missing)${defaults}" ${title})
elseif(KIND STREQUAL "keys" OR KIND STREQUAL "options")
    set(file SaveData/key.vqx)
    if(KIND STREQUAL "options")
        set(file SaveData/opt.vqx)
    endif()
    foreach(how random empty half)
        damage_row(${KIND}_${how} ${how} ${file} "cannot read ${file} (damaged)${defaults}" ${title})
    endforeach()
elseif(KIND STREQUAL "sheet")
    set(sheet Content/img1/Battle/CommandIcon300.png)
    damage_row(sheet_small like:${KIT_GAME}/Content/img1/Battle/StatusUpIcon48.png ${sheet}
               "cannot read ${sheet} (smaller than its cells)${defaults}" ${title})
    foreach(how random empty)
        damage_row(sheet_${how} ${how} ${sheet} "cannot read ${sheet} (cannot be decoded)${defaults}" ${title})
    endforeach()
elseif(KIND STREQUAL "slot")
    # The title's autoplay continues from the autosave, which is refused, and starts a new game instead.
    foreach(how random empty half)
        damage_row(slot_${how} ${how} SaveData/Save06/PGD01.vqx
                   "cannot read SaveData/Save06 (empty or damaged); nothing was loaded" --scene title --autoplay
                   --frames 400)
    endforeach()
    # A character file of random bytes of its own size, which once loaded as a member with absurd HP.
    damage_row(slot_character_random random SaveData/Save06/C001.vqx
               "cannot read SaveData/Save06 (empty or damaged); nothing was loaded" --scene title --autoplay
               --frames 400)
else()
    message(FATAL_ERROR "unknown KIND ${KIND}")
endif()
