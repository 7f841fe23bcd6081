# Runs sorttimer --schritt under wine on a pseudo-terminal (made by `script`) on a file of
# three values. The program reads no line before its picture, so its keys come only through
# the picture's own key wait: one step, an arrow key (dropped), one more step, q, the final
# key. Checks that both steps were shown, that the program ended by itself and sorted, and
# that no typed key showed up on the screen.
#
#   cmake -DSCRIPT=<script> -DRUNNER=<wine-run> -DSORTTIMER=<sorttimer.exe> -DWORK=<dir>
#         -P bars_under_wine.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/WineConsole.cmake)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/tosort.txt" "3\n\n3\n1\n2\n")
# The arrow key comes once the first step is shown, so that it reaches the picture's key
# wait: it must neither step nor show.
file(WRITE "${WORK}/keys.sh" [=[
await 'Schritt 0 von 0'; press n 'Schritt 1 von 1'
printf '\033[A'; press n 'Schritt 2 von 2'
press q 'Insgesammt:'
finish x
]=])
run_on_wine_console("${SORTTIMER}" --schritt)
expect_shown("Schritt 0 von 0" "Schritt 1 von 1" "Schritt 2 von 2" "Insgesammt:")
# A terminal that echoed the keys itself would show the arrow key as text.
string(FIND "${text}" "^[[A" at)
if(NOT at EQUAL -1)
    message(FATAL_ERROR "the arrow key was echoed:\n${visible}")
endif()
file(READ "${WORK}/sorted.txt" sorted)
if(NOT sorted STREQUAL "1\n2\n3\n")
    message(FATAL_ERROR "sorted.txt holds \"${sorted}\"")
endif()
