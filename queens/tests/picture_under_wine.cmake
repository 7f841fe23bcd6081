# Runs queens --schritt under wine on a pseudo-terminal (made by `script`), with the keys
# typed slowly enough for wine: the sizes, one step, q, the final key. Checks that wine's
# console showed the first step's board and then the program's usual board.
#
#   cmake -DSCRIPT=<script> -DRUNNER=<wine-run> -DQUEENS=<queens.exe> -DWORK=<dir>
#         -P picture_under_wine.cmake
cmake_minimum_required(VERSION 3.25)

file(MAKE_DIRECTORY "${WORK}")
# A key wait drops keys typed before it, so every key waits for the program to be ready.
file(WRITE "${WORK}/keys.sh" [=[
sleep 6; printf '4 4\r'; sleep 2; printf '4\r'; sleep 4; printf 'n'; sleep 3; printf 'q'
sleep 3; printf 'x'; sleep 2
]=])
execute_process(
    COMMAND sh "${WORK}/keys.sh"
    COMMAND "${SCRIPT}" -qec "'${RUNNER}' '${QUEENS}' --schritt" /dev/null
    OUTPUT_VARIABLE screen
    RESULT_VARIABLE status
    TIMEOUT 60)
string(ASCII 27 escape)
string(REPLACE "${escape}" "\\e" visible "${screen}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "queens ended with ${status}:\n${visible}")
endif()
# Wine draws with its own control sequences and moves the cursor over blanks, so the texts
# are compared without either.
string(REGEX REPLACE "${escape}\\[[0-9;?]*[A-Za-z]" "" text "${screen}")
string(REGEX REPLACE "[ \r\n]" "" text "${text}")
foreach(wanted "Schritt 0 von 0" "Dame gesetzt: Zeile 1, Spalte 1" "Schritt 1 von 1"
               "| 2 D 4 2|")
    string(REPLACE " " "" compact "${wanted}")
    string(FIND "${text}" "${compact}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "\"${wanted}\" was not shown:\n${visible}")
    endif()
endforeach()
