# Runs queens --schritt under wine on a pseudo-terminal (made by `script`) and types 25 steps
# at once: wine's console takes a while for each picture, so the picture takes every key
# already typed before it draws again, and follows the keys instead of stepping on for
# seconds behind them. Then Escape leaves the picture, as the legend says, and the search's
# usual board follows.
#
#   cmake -DSCRIPT=<script> -DRUNNER=<wine-run> -DQUEENS=<queens.exe> -DWORK=<dir>
#         -P keys_under_wine.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/WineConsole.cmake)

file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/keys.sh" [=[
await 'Bitte Dimensionen eingeben!'; line '4 4' 'Bitte Anzahl der Damen eingeben:'
line '4' 'Schritt 0 von 0'; printf 'nnnnnnnnnnnnnnnnnnnnnnnnn'
await 'Schritt 25 von 25'
press '\033' '| 2 D 4 2|'
finish x
]=])
run_on_wine_console("${QUEENS}" --schritt)
expect_shown("Schritt 25 von 25" "| 2 D 4 2|")
# Most of the steps between were taken without a picture of their own.
set(drawn 0)
foreach(step RANGE 1 24)
    string(FIND "${text}" "Schritt${step}von${step}," at)
    if(NOT at EQUAL -1)
        math(EXPR drawn "${drawn} + 1")
    endif()
endforeach()
if(drawn GREATER 12)
    message(FATAL_ERROR "${drawn} of the 24 steps between were drawn one by one:\n${visible}")
endif()
