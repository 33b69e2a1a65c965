# Writes the sample content into OUT afresh (a stale tree from an older kit would hide a missing file).
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${KIT} ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "content kit failed: ${rc}")
endif()
