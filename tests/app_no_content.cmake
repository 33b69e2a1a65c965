# The game itself started in a folder without Content (from another working folder): it must say so once, end with a
# failure and write nothing there, instead of running with none of its content and leaving its saves in that folder.
# No display either, so that a game that does not stop there ends at its window.
file(REMOVE_RECURSE ${WORK})

foreach(what missing file)
    set(dir ${WORK}/${what})
    file(MAKE_DIRECTORY ${dir})
    if(what STREQUAL "file")
        file(WRITE ${dir}/Content "not the content")
        set(reason "not a folder")
    else()
        set(reason "missing")
    endif()
    execute_process(COMMAND env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY ${GAME}
                    WORKING_DIRECTORY ${dir} TIMEOUT 60 RESULT_VARIABLE rc ERROR_VARIABLE err)
    file(GLOB written RELATIVE ${dir} ${dir}/*)
    if(rc EQUAL 0 OR NOT rc MATCHES "^[0-9]+$" OR NOT written MATCHES "^(Content)?$"
       OR NOT err STREQUAL "mirehold: cannot read Content (${reason}); start the game in the folder that holds it\n")
        message(FATAL_ERROR "${what}: exit ${rc}, wrote \"${written}\"; stderr:\n${err}")
    endif()
endforeach()
