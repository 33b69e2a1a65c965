# Failures a player would otherwise not notice, each on a damaged copy of the sample game: a content folder that is
# missing, an image or a sound that does not decode, a sound cut short, a damaged options file, an autosave whose files
# are damaged and a load refused because the working automaps cannot be written. Each is reported on stderr exactly
# once in the run (the title's autoplay asks for the broken autosave again and again, a spell its sounds at each
# cast), and the game goes on to the last frame.
include(${CMAKE_CURRENT_LIST_DIR}/headless_common.cmake)

# The autosave to damage: the town's autoplay writes it on its way through the gate.
execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --no-raster --scene town --autoplay --frames 3000
                        --state ${WORK}/autosave.json RESULT_VARIABLE rc)
file(READ ${WORK}/autosave.json state)
if(NOT rc EQUAL 0 OR NOT state MATCHES "\"slots\": \\[0, 0, 0, 0, 0, 1\\]")
    message(FATAL_ERROR "no autosave: ${rc} ${state}")
endif()

# report_row(NAME DAMAGE PATH SAVES LINE CONSEQUENCE ARGS...): a fresh game folder (the sample content hard-linked,
# the autosave's SaveData copied when SAVES is ON), PATH damaged as DAMAGE says (gone: removed; junk: a few bytes of
# text in place of the file; file: a file in place of the folder; half: the file's first half), then a run with ARGS
# in which stderr must hold "mirehold: LINE; CONSEQUENCE" once and the run must reach its last frame.
function(report_row name damage path saves line consequence)
    set(game ${WORK}/${name})
    file(REMOVE_RECURSE ${game})
    file(MAKE_DIRECTORY ${game})
    execute_process(COMMAND cp -al ${KIT_GAME}/Content ${game}/Content)
    if(saves)
        execute_process(COMMAND cp -a ${WORK}/game/SaveData ${game}/SaveData)
    endif()
    # Removed first: the content files are links to the sample kit's own.
    file(REMOVE_RECURSE ${game}/${path})
    if(damage STREQUAL "junk" OR damage STREQUAL "file")
        file(WRITE ${game}/${path} "damaged")
    elseif(damage STREQUAL "half")
        file(SIZE ${KIT_GAME}/${path} size)
        math(EXPR half "${size} / 2")
        execute_process(COMMAND head -c ${half} ${KIT_GAME}/${path} OUTPUT_FILE ${game}/${path})
    endif()
    execute_process(COMMAND ${DRIVER} --dir ${game} --no-raster --state ${WORK}/${name}.json ${ARGN}
                    RESULT_VARIABLE rc ERROR_VARIABLE err)
    # Semicolons would split the matches as a list: they are compared as commas.
    string(REPLACE ";" "," err "${err}")
    set(expected "mirehold: ${line}, ${consequence}\n")
    string(REGEX REPLACE "([][()+.*?^$|\\\\])" "\\\\\\1" pattern "${expected}")
    string(REGEX MATCHALL "${pattern}" found "${err}")
    list(LENGTH found count)
    file(READ ${WORK}/${name}.json state)
    string(REGEX MATCH "\"frame\": [0-9]+" last "${state}")
    list(GET ARGN -1 frames)
    if(NOT rc EQUAL 0 OR NOT count EQUAL 1 OR NOT last STREQUAL "\"frame\": ${frames}")
        message(FATAL_ERROR "${name}: exit ${rc}, ${count} reports of \"${expected}\", ${last}; stderr:\n${err}")
    endif()
endfunction()

set(defaults "using defaults")
set(title --scene title --frames 150)
set(load --scene title --autoplay --frames 400)
# Spell 264 is cast again and again, loading its MP3 sounds at each cast.
set(spell --spell 264 --frames 300)
report_row(no_images gone Content/img1 OFF "cannot read Content/img1 (missing)" ${defaults} ${title})
report_row(no_sounds gone Content/se1 OFF "cannot read Content/se1 (missing)" ${defaults} ${title})
report_row(no_music gone Content/bgm1 OFF "cannot read Content/bgm1 (missing)" ${defaults} ${title})
report_row(bad_image junk Content/img1/Title/01.png OFF "cannot read Content/img1/Title/01.png (cannot be decoded)"
           ${defaults} ${title})
report_row(bad_sound junk Content/se1/Decision.wav OFF "cannot read Content/se1/Decision.wav (cannot be decoded)"
           ${defaults} ${title})
report_row(cut_sound half Content/se1/Decision.wav OFF "cannot read Content/se1/Decision.wav (cut short)" ${defaults}
           ${title})
report_row(cut_mp3 half Content/se1/Spell/wind006.mp3 OFF "cannot read Content/se1/Spell/wind006.mp3 (cut short)"
           ${defaults} ${spell})
report_row(bad_options junk SaveData/opt.vqx ON "cannot read SaveData/opt.vqx (damaged)" ${defaults} ${title})
report_row(bad_slot junk SaveData/Save06/PGD01.vqx ON "cannot read SaveData/Save06 (empty or damaged)"
           "nothing was loaded" ${load})
report_row(no_automaps file Content/data1/Dungeon/OD ON
           "cannot load SaveData/Save06 (Content/data1/Dungeon/OD cannot be written)" "nothing was loaded" ${load})
