# Runs queens --raten under wine on a pseudo-terminal (made by `script`): the arrow keys move
# the question's cursor on the Windows console as on a terminal, Enter answers with the cell
# it stands on, the verdict names that cell, and q ends the questions and the picture.
#
#   cmake -DSCRIPT=<script> -DRUNNER=<wine-run> -DQUEENS=<queens.exe> -DWORK=<dir>
#         -P questions_under_wine.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/WineConsole.cmake)

file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/keys.sh" [=[
await 'Bitte Dimensionen eingeben!'; line '4 4' 'Bitte Anzahl der Damen eingeben:'
line '4' 'Frage 1: Wohin setzt dame die naechste Dame?'
press '\033[C\033[B\r' 'Nicht ganz: Zeile 2, Spalte 2 ist frei'
press 'n' 'Frage 2: Wohin setzt dame die naechste Dame?'
press 'q' 'Fragen: 1, richtig: 0, nicht ganz: 1'
finish x
]=])
run_on_wine_console("${QUEENS}" --raten)
expect_shown("Nicht ganz: Zeile 2, Spalte 2 ist frei" "Fragen: 1, richtig: 0, nicht ganz: 1"
             "| 2 D 4 2|")
