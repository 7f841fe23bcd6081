# Runs queens --schritt under wine on a pseudo-terminal (made by `script`), with the keys
# typed as the screen asks for them: the sizes, one step, q, the final key. Checks that
# wine's console showed the first step's board and then the program's usual board.
#
#   cmake -DSCRIPT=<script> -DRUNNER=<wine-run> -DQUEENS=<queens.exe> -DWORK=<dir>
#         -P picture_under_wine.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/WineConsole.cmake)

file(MAKE_DIRECTORY "${WORK}")
# The picture starts paused; q lets the search run to its end, and its usual board follows.
file(WRITE "${WORK}/keys.sh" [=[
await 'Bitte Dimensionen eingeben!'; line '4 4' 'Bitte Anzahl der Damen eingeben:'
line '4' 'Schritt 0 von 0'; press n 'Schritt 1 von 1'
press q '| 2 D 4 2|'
finish x
]=])
run_on_wine_console("${QUEENS}" --schritt)
expect_shown("Schritt 0 von 0" "Dame gesetzt: Zeile 1, Spalte 1" "Schritt 1 von 1" "| 2 D 4 2|")
