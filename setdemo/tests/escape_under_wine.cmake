# Runs setdemo --schritt under wine on a pseudo-terminal (made by `script`) and answers its
# first key wait with Escape, alone and with a key typed right after it (which wine's
# console, as a POSIX terminal, gives as one key: Alt with it): either stops the waits for
# the rest of the run. The closing "Druecken Sie eine beliebige Taste" takes Escape as any
# other key.
#
#   cmake -DSCRIPT=<script> -DRUNNER=<wine-run> -DSETDEMO=<setdemo.exe> -DWORK=<dir>
#         -P escape_under_wine.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/WineConsole.cmake)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(escape "\\033" "\\033x")
    file(WRITE "${WORK}/keys.sh" "
await 'Element eingeben:'; line 1 '[weiter: eine Taste, q: ohne Halt]'
mark; press '${escape}' 'Element eingeben:'
for value in 2 3 1; do
    mark; line \"$value\" 'Element eingeben:'
done
line 4 'Druecken Sie eine beliebige Taste'
finish '\\033'
")
    run_on_wine_console("${SETDEMO}" --schritt)
    # After the Escape no wait came any more.
    string(FIND "${text}" "[weiter:eineTaste,q:ohneHalt]" first)
    string(FIND "${text}" "[weiter:eineTaste,q:ohneHalt]" last REVERSE)
    if(NOT first EQUAL last)
        message(FATAL_ERROR "a key wait came after ${escape}:\n${visible}")
    endif()
endforeach()
