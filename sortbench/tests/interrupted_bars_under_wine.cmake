# Runs sorttimer --zeigen under wine on a pseudo-terminal (made by `script`) on a file of 20
# values, each step drawn, and presses Ctrl-C while the bars are being drawn. Wine's console
# takes no screen of its own, so the program empties the window on its way out: nothing of
# the picture may be left on it, also when Ctrl-C came while a picture was half written.
#
#   cmake -DSCRIPT=<script> -DRUNNER=<wine-run> -DSORTTIMER=<sorttimer.exe> -DWORK=<dir>
#         -P interrupted_bars_under_wine.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/WineConsole.cmake)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(values "20\n\n")
foreach(value RANGE 20 1 -1)
    string(APPEND values "${value}\n")
endforeach()
file(WRITE "${WORK}/tosort.txt" "${values}")
file(WRITE "${WORK}/keys.sh" [=[
await 'Schritt 12 von'; printf '\003'
ended
]=])
set(interrupted TRUE)
run_on_wine_console("${SORTTIMER}" --zeigen --tempo=10)
read_last_screen()
foreach(piece "#" "Schritt" "Durchlauf" "Leertaste")
    string(FIND "${last_screen}" "${piece}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "\"${piece}\" of the picture was left on the screen:\n${last_screen}")
    endif()
endforeach()
