# Runs queens --schritt under wine on a pseudo-terminal (made by `script`) of 50 x 15
# characters, too small for the picture. Wine's console keeps the size it had when the
# program started, so the message says that a key draws the picture again, as the window is
# then asked for its size; the key draws the message again here, and q lets the search run
# to its end, whose usual board follows.
#
#   cmake -DSCRIPT=<script> -DRUNNER=<wine-run> -DQUEENS=<queens.exe> -DWORK=<dir>
#         -P small_window_under_wine.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/WineConsole.cmake)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/keys.sh" [=[
await 'Bitte Dimensionen eingeben!'; line '4 4' 'Bitte Anzahl der Damen eingeben:'
line '4' 'Fenster zu klein'; await 'Taste: neu zeichnen, q/Esc: ohne Bild'
mark; press x 'Fenster zu klein'
press q '| 2 D 4 2|'
finish x
]=])
set(window 50 15)
run_on_wine_console("${QUEENS}" --schritt)
expect_shown("Fenster zu klein: mindestens 72 x 24 Zeichen" "| 2 D 4 2|")
