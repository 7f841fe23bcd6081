# Runs sorttimer --schritt under wine on a pseudo-terminal (made by `script`) on a file of
# three values. The program reads no line before its picture, so its keys come only through
# the picture's own key wait: one step, an arrow key (dropped), one more step, q, the final
# key. Checks that both steps were shown, that the program ended by itself and sorted, and
# that no typed key showed up on the screen.
#
#   cmake -DSCRIPT=<script> -DRUNNER=<wine-run> -DSORTTIMER=<sorttimer.exe> -DWORK=<dir>
#         -P bars_under_wine.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/tosort.txt" "3\n\n3\n1\n2\n")
# A key wait drops keys typed before it, so every key waits for the program to be ready.
file(WRITE "${WORK}/keys.sh" [=[
sleep 6; printf 'n'; sleep 3; printf '\033[A'; sleep 2; printf 'n'; sleep 3; printf 'q'
sleep 3; printf 'x'; sleep 2
]=])
execute_process(
    COMMAND sh "${WORK}/keys.sh"
    COMMAND "${SCRIPT}" -qec "'${RUNNER}' '${SORTTIMER}' --schritt" /dev/null
    WORKING_DIRECTORY "${WORK}"
    OUTPUT_VARIABLE screen
    RESULT_VARIABLE status
    TIMEOUT 60)
string(ASCII 27 escape)
string(REPLACE "${escape}" "\\e" visible "${screen}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "sorttimer ended with ${status}:\n${visible}")
endif()
# Wine draws with its own control sequences and moves the cursor over blanks, so the texts
# are compared without either.
string(REGEX REPLACE "${escape}\\[[0-9;?]*[A-Za-z]" "" text "${screen}")
string(REGEX REPLACE "[ \r\n]" "" text "${text}")
foreach(wanted "Schritt 0 von 0" "Schritt 1 von 1" "Schritt 2 von 2" "Insgesammt:")
    string(REPLACE " " "" compact "${wanted}")
    string(FIND "${text}" "${compact}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "\"${wanted}\" was not shown:\n${visible}")
    endif()
endforeach()
# A terminal that echoed the keys itself would show the arrow key as text.
string(FIND "${text}" "^[[A" at)
if(NOT at EQUAL -1)
    message(FATAL_ERROR "the arrow key was echoed:\n${visible}")
endif()
file(READ "${WORK}/sorted.txt" sorted)
if(NOT sorted STREQUAL "1\n2\n3\n")
    message(FATAL_ERROR "sorted.txt holds \"${sorted}\"")
endif()
