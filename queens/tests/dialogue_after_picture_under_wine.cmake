# Runs queens --zeigen --zaehlen under wine on a pseudo-terminal (made by `script`) of
# 100 x 30 characters on 4 x 4 cells, twice: once the end of the picture is closed with
# Enter, once Ctrl-C ends the program in the middle of the picture. Either way the dialogue
# before the picture (the title, the questions and the answers typed) is on the screen
# again, where it was, as on a terminal whose alternate screen the picture used; after
# Enter the search's board and counts follow under it, after Ctrl-C the cursor stands
# under the last answer, where the shell's prompt comes.
#
#   cmake -DSCRIPT=<script> -DRUNNER=<wine-run> -DQUEENS=<queens.exe> -DWORK=<dir>
#         -P dialogue_after_picture_under_wine.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/WineConsole.cmake)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(window 100 30)
set(dialogue "^ *Damenproblem\n\n *Bitte Dimensionen eingeben! \\(Zeile, Spalte\\)\n(4 4\n)+ *Bitte Anzahl der Damen eingeben:\n4\n")

file(WRITE "${WORK}/keys.sh" [=[
await 'Bitte Dimensionen eingeben!'; line '4 4' 'Bitte Anzahl der Damen eingeben:'
line '4' 'Schritt'; await 'zu Ende'; press '\r' 'Zeit der Suche'
finish x
]=])
run_on_wine_console("${QUEENS}" --zeigen --tempo=10 --zaehlen)
read_last_screen()
if(NOT last_screen MATCHES "${dialogue} *\\+--------\\+\n *\\| 2 D 4 2\\|\n")
    message(FATAL_ERROR "the dialogue is not above the board:\n${last_screen}")
endif()

file(WRITE "${WORK}/keys.sh" [=[
await 'Bitte Dimensionen eingeben!'; line '4 4' 'Bitte Anzahl der Damen eingeben:'
line '4' 'Schritt 0 von 0'; printf '\003'
sleep 3
]=])
set(interrupted TRUE)
run_on_wine_console("${QUEENS}" --schritt)
read_last_screen()
if(NOT last_screen MATCHES "${dialogue}$")
    message(FATAL_ERROR "the dialogue is not on the screen as it was:\n${last_screen}")
endif()
string(REGEX MATCHALL "\n" lines "${last_screen}")
list(LENGTH lines rows)
math(EXPR under "${rows} + 1")
if(NOT last_cursor STREQUAL "${under} 1")
    message(FATAL_ERROR "the cursor stands at ${last_cursor}, not under the dialogue:\n${last_screen}")
endif()
