# Reads the event scripts (SOURCES, a |-separated list of files) and writes OUT: for every event class, the highest
# line its script tables show (dialogue, banner and narration rows, and lines a script names by number), so that the
# kit writes every scene at least that many lines. Scenes that read on until a terminator line count 0 here.
cmake_minimum_required(VERSION 3.20)
string(REPLACE "|" ";" files "${SOURCES}")
list(SORT files)
set(rows "")
foreach(file IN LISTS files)
    file(READ ${file} text)
    string(REGEX MATCHALL "MakeEvent_[0-9][0-9][0-9][0-9][0-9]\\(" events "${text}")
    if(NOT events)
        continue()
    endif()
    # CMake lists split at semicolons: keep the source's out of the way, then cut the text into table rows.
    string(REPLACE ";" " " text "${text}")
    string(REPLACE "\n" " " text "${text}")
    string(REGEX MATCHALL "constexpr int k[A-Za-z0-9_]+ = [0-9]+" constants "${text}")
    foreach(c IN LISTS constants)
        string(REGEX MATCH "(k[A-Za-z0-9_]+) = ([0-9]+)" _ "${c}")
        set(value_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    endforeach()
    string(REPLACE "}," ";" pieces "${text}")
    set(top 0)
    foreach(piece IN LISTS pieces)
        set(values "")
        if(piece MATCHES "Shape::(Dialogue|Banner)[^A-Za-z]|Row::(Dialogue|NextLine|ThemeBanner|Narration)[^A-Za-z]")
            string(REGEX MATCHALL "\\.(first|last|step|lastStep) = [A-Za-z0-9_]+" fields "${piece}")
            foreach(f IN LISTS fields)
                string(REGEX REPLACE ".* = " "" token "${f}")
                list(APPEND values ${token})
            endforeach()
        endif()
        # The same rows written with the row builders: a run's first and last step, or a narration's step.
        string(REGEX MATCHALL "[^A-Za-z0-9_](Dialogue|NextLine|NextLineIntoBanner|ThemeBanner)\\( *[A-Za-z0-9_]+, *[A-Za-z0-9_]+"
               runs "${piece}")
        foreach(r IN LISTS runs)
            string(REGEX MATCH "\\( *([A-Za-z0-9_]+), *([A-Za-z0-9_]+)" _ "${r}")
            list(APPEND values ${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
        endforeach()
        string(REGEX MATCHALL "[^A-Za-z0-9_](Narration|ThemeNarration)\\( *[A-Za-z0-9_]+" narrations "${piece}")
        foreach(n IN LISTS narrations)
            string(REGEX REPLACE ".*[(] *" "" token "${n}")
            list(APPEND values ${token})
        endforeach()
        # A barrier's explanation shows the lines after the one before it (or after the first), one per step.
        if(piece MATCHES "[jJ]oined = {\\.first = ([0-9]+), \\.last = ([0-9]+)(, \\.lineBefore = ([0-9]+))?")
            set(before 0)
            if(CMAKE_MATCH_4)
                set(before ${CMAKE_MATCH_4})
            endif()
            math(EXPR line "${before} + (${CMAKE_MATCH_2} - ${CMAKE_MATCH_1}) / 10 + 1")
            if(line GREATER top)
                set(top ${line})
            endif()
        endif()
        string(REGEX MATCHALL "(StepDialogue|StepNarration|StepNextLine)\\((e, )?[A-Za-z0-9_]+" calls "${piece}")
        foreach(c IN LISTS calls)
            string(REGEX REPLACE ".*[(] *(e, )?" "" token "${c}")
            list(APPEND values ${token})
        endforeach()
        foreach(token IN LISTS values)
            if(token MATCHES "^k")
                set(token "${value_${token}}")
            endif()
            # Steps are ten per line; a run up to 9990 and beyond reads on until a terminator line.
            if(token MATCHES "^[0-9]+$" AND token LESS 9990)
                math(EXPR line "${token} / 10")
                if(line GREATER top)
                    set(top ${line})
                endif()
            endif()
        endforeach()
        string(REGEX MATCHALL "ShowLine\\([0-9]+\\)" shown "${piece}")
        foreach(s IN LISTS shown)
            string(REGEX MATCH "[0-9]+" line "${s}")
            if(line GREATER top)
                set(top ${line})
            endif()
        endforeach()
    endforeach()
    foreach(c IN LISTS constants)
        string(REGEX MATCH "(k[A-Za-z0-9_]+) = " _ "${c}")
        unset(value_${CMAKE_MATCH_1})
    endforeach()
    foreach(e IN LISTS events)
        string(REGEX MATCH "[0-9]+" number "${e}")
        string(REGEX REPLACE "^0+" "" number "${number}")
        string(APPEND rows "    {${number}, ${top}},\n")
    endforeach()
endforeach()
set(content "// Generated from the event scripts by tools/content-kit/EventLines.cmake: {event, highest line shown}.
#pragma once

namespace kit {

struct EventLineCount {
    int event;
    int lines;
};

inline constexpr EventLineCount kEventLineCounts[] = {
${rows}};

} // namespace kit
")
# Rewritten only when it changes, so the kit rebuilds only then.
if(EXISTS ${OUT})
    file(READ ${OUT} old)
endif()
if(NOT old STREQUAL content)
    file(WRITE ${OUT} "${content}")
endif()
