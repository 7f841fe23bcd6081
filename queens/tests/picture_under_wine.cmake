# Runs queens --schritt under wine on a pseudo-terminal (made by `script`), with the keys
# typed slowly enough for wine: the sizes, one step, q, the final key. Checks that wine's
# console showed the first step's board and then the program's usual board.
#
#   cmake -DSCRIPT=<script> -DRUNNER=<wine-run> -DQUEENS=<queens.exe> -DWORK=<dir>
#         -P picture_under_wine.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/WineConsole.cmake)

file(MAKE_DIRECTORY "${WORK}")
# A key wait drops keys typed before it, so every key waits for the program to be ready.
file(WRITE "${WORK}/keys.sh" [=[
sleep 6; printf '4 4\r'; sleep 2; printf '4\r'; sleep 4; printf 'n'; sleep 3; printf 'q'
sleep 3; printf 'x'; sleep 2
]=])
run_on_wine_console("${QUEENS}" --schritt)
expect_shown("Schritt 0 von 0" "Dame gesetzt: Zeile 1, Spalte 1" "Schritt 1 von 1" "| 2 D 4 2|")
