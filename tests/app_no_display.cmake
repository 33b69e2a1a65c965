# The game itself started where there is no display: SDL would fall back to a driver that shows nothing and the game
# would run on unseen. It must say once why it cannot open its window and end with a failure. An empty driver
# variable is no choice of driver. The runtime folder is an empty one, so that no default Wayland socket answers.
include(${CMAKE_CURRENT_LIST_DIR}/headless_common.cmake)

foreach(driver "-u;SDL_VIDEODRIVER" "SDL_VIDEODRIVER=")
    execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY ${driver} XDG_RUNTIME_DIR=${WORK} ${GAME}
                    WORKING_DIRECTORY ${WORK}/game TIMEOUT 60 RESULT_VARIABLE rc ERROR_VARIABLE err)
    string(REGEX MATCHALL "mirehold: cannot open the window: no display[^\n]*\n" found "${err}")
    list(LENGTH found count)
    if(rc EQUAL 0 OR NOT rc MATCHES "^[0-9]+$" OR NOT count EQUAL 1)
        message(FATAL_ERROR "${driver}: exit ${rc}, ${count} reports of the missing display; stderr:\n${err}")
    endif()
endforeach()
