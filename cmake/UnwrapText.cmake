# cmake -DIN=FILE -DOUT=FILE -P UnwrapText.cmake
# Writes IN to OUT with the lines that were wrapped to fit a width joined
# again, so that each paragraph is one line that a window wraps to its own
# width, once. A line break stays at a blank line and where the next line's
# first word would have fitted on the line before it (a title, a name, the
# end of a paragraph); the width is that of IN's longest line.
cmake_minimum_required(VERSION 3.25)
file(READ "${IN}" text)
# The text as a list of lines; a semicolon would split a list entry.
string(REPLACE ";" "\\;" text "${text}")
string(REGEX REPLACE "\n$" "" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

set(width 0)
foreach(line IN LISTS lines)
    string(LENGTH "${line}" length)
    if(length GREATER width)
        set(width ${length})
    endif()
endforeach()

set(out "")
set(previous "")
foreach(line IN LISTS lines)
    if(previous STREQUAL "" OR line STREQUAL "")
        string(APPEND out "\n${line}")
    else()
        string(REGEX MATCH "^[^ ]+" word "${line}")
        string(LENGTH "${previous}" used)
        string(LENGTH "${word}" needed)
        math(EXPR fitted "${used} + 1 + ${needed}")
        if(fitted GREATER width)
            string(APPEND out " ${line}")
        else()
            string(APPEND out "\n${line}")
        endif()
    endif()
    set(previous "${line}")
endforeach()
string(REGEX REPLACE "^\n" "" out "${out}")
file(WRITE "${OUT}" "${out}\n")
