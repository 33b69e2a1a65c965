# What the driver checks share: a fresh work folder holding a game folder whose Content is a hard-linked copy of the
# generated sample content (cheap, and the driver's own writes stay in this folder).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/game)
execute_process(COMMAND cp -al ${KIT_GAME}/Content ${WORK}/game/Content RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot copy the sample content from ${KIT_GAME}: ${rc}")
endif()
