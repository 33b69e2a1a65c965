# A seeded action in the driver's spell viewer: character 1 (front slot 0) uses the attack command, spell 10, on
# the enemy in slot 14 of the viewer's battle. The printed numbers must match this hand computation.
#
# Actor: character 1 at level 13 with nothing learned; its unit's ATK 187, ACC 98 (the party record of the kit).
# Target: enemy 701 (the class of enemy 101, variant 1): HP 48, DEF 52, EVA 0, "no element" resistance 100.
# Spell 10 (the kit's table): range 0, no element, power "1,100,000,000,000,000", defence "1,100,000",
# damage ratio 100, hit bonus 0, damage rates 95..105.
#
# Target marking: range 0 from a party actor marks the chosen slot alone: 14.
# Hit chance: acc = 98 + 0; chance = 98 x 100 / (0 + 100) = 98 (a hit unless the draw is 98 or 99).
# Attack value: 187 x 100 / 100 = 187 (position: range 0, 100 %). Defence value: 52 x 100 / 100 = 52.
# Base formula: 187 - 52 = 135; defence ratio 52 x 100 / 187 = 27; x 100 / 100 = 135; the attack is at least 1 and
# the damage positive, so no floor; element: "no element" only, resistance 100: 135 x 100 / 100 = 135.
# Random factor: rate = 95 + RandomUpTo(10); damage = 135 x rate / 100, truncated:
#   rate  95   96   97   98   99  100  101  102  103  104  105
#   dmg  128  129  130  132  133  135  136  137  139  140  141
# No charge or guard buff, no passive: the pending damage is that value. Impact: HP 48 - damage, raised to 0.
cmake_policy(SET CMP0057 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/headless_common.cmake)

# The impact comes at frame 15 of the animation; 60 frames play the action once.
execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --spell 10 --seed 7 --frames 60 --no-raster
                        --state ${WORK}/state.json
                RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "driver failed: ${rc}")
endif()
string(REGEX MATCHALL "spell [0-9]+ actor[^\n]*" lines "${out}")
list(LENGTH lines count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one line for the one target, got ${count}:\n${out}")
endif()
# The class the registry built, the impact frame and the done frame of the action.
if(NOT out MATCHES "spell 10: CSpell_00010\n.*spell 10: impact 13\n.*spell 10: done 40\n")
    message(FATAL_ERROR "the class, impact and done lines are missing: ${out}")
endif()
if(NOT out MATCHES "spell 10 actor 0 target 14 chance 98 hit damage ([0-9]+) hp 48 -> ([0-9]+)")
    message(FATAL_ERROR "unexpected action line: ${out}")
endif()
set(damage ${CMAKE_MATCH_1})
set(hp ${CMAKE_MATCH_2})
set(expected 128 129 130 132 133 135 136 137 139 140 141)
if(NOT damage IN_LIST expected)
    message(FATAL_ERROR "damage ${damage} is not 135 x rate / 100 for a rate of 95..105")
endif()
math(EXPR left "48 - ${damage}")
if(left LESS 0)
    set(left 0)
endif()
if(NOT hp EQUAL left)
    message(FATAL_ERROR "HP after the impact ${hp}, expected ${left}")
endif()

# The state dump reports the viewer's battle.
file(READ ${WORK}/state.json state)
if(NOT state MATCHES "\"slot\": 14, \"unitId\": 701, \"hp\": ${hp}, \"maxHp\": 48")
    message(FATAL_ERROR "the state does not show the struck enemy: ${state}")
endif()

# The spell on show, with the class that built it and its frames; each unit's level, class (0 for a party member,
# the enemy class that built an enemy) and its 33 stats.
string(JSON spell GET "${state}" battle spell)
string(JSON class GET "${spell}" class)
string(JSON hit GET "${spell}" hitFrame)
string(JSON end GET "${spell}" endFrame)
if(NOT class EQUAL 10 OR NOT hit EQUAL 13 OR NOT end EQUAL 40)
    message(FATAL_ERROR "unexpected spell in the state: ${spell}")
endif()
string(JSON first GET "${state}" battle units 0)
string(JSON firstClass GET "${first}" class)
string(JSON stats LENGTH "${first}" stats)
if(NOT firstClass EQUAL 0 OR NOT stats EQUAL 33)
    message(FATAL_ERROR "unexpected party unit in the state: ${first}")
endif()
