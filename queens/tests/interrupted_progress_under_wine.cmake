# Runs queens under wine on a pseudo-terminal (made by `script`) with a search that does not
# end by itself (20 queens on 20 x 20 cells), and presses Ctrl-C as soon as its progress line
# is being written again, while wine still writes it one character at a time: nothing of the
# line may be left, and the dialogue above it stays as it was.
#
#   cmake -DSCRIPT=<script> -DRUNNER=<wine-run> -DQUEENS=<queens.exe> -DWORK=<dir>
#         -P interrupted_progress_under_wine.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/WineConsole.cmake)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/keys.sh" [=[
await 'Bitte Dimensionen eingeben!'; line '20 20' 'Bitte Anzahl der Damen eingeben:'
line '20' 'stehen'
# The line is written again ten times a second; Ctrl-C goes as soon as the next one begins.
mark; await_bytes 40; printf '\003'
sleep 3
]=])
set(interrupted TRUE)
run_on_wine_console("${QUEENS}")
read_last_screen()
string(STRIP "${last_screen}" last_screen)
if(NOT last_screen MATCHES "Bitte Anzahl der Damen eingeben:\n20$")
    message(FATAL_ERROR "the screen does not end with the dialogue:\n${last_screen}")
endif()
