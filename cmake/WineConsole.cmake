# For the scripts that run a Windows program under wine on a pseudo-terminal made by
# util-linux's `script`, and type at it as a user does. They are given SCRIPT (script),
# RUNNER (wine-run) and WORK (a folder of their own).

# A run that takes longer hangs: each wait of the keys gives up after 240 seconds, and the
# test itself (add_windows_console_test) after 900.
set(wine_console_hang_seconds 600)

# Runs the program with its arguments in WORK while WORK/keys.sh types at it, and fails
# unless it ends with 0 (or, where the caller has set `interrupted` to true, unless it ends
# with any other status, as after Ctrl-C). keys.sh has the functions of wine-console-keys.sh, which wait for
# what the terminal shows (script writes it to WORK/terminal.log as it comes). Where the
# caller has set `window` to "COLUMNS;ROWS", the terminal has that size; else it has the size
# `script` gives it, none where it has no terminal to copy, and wine's console is 80 x 150. Sets
# `visible`, what the terminal got with its escape characters shown as \e, and `text`, the
# same without control sequences, blanks and line ends: wine draws with its own control
# sequences and moves the cursor over blanks.
function(run_on_wine_console program)
    list(JOIN ARGN " " arguments)
    # A log of an earlier run would show the keys a screen that is not there yet.
    file(REMOVE "${WORK}/terminal.log")
    # Wine's console takes the terminal's size once, when the program starts.
    set(size "")
    if(window)
        list(GET window 0 columns)
        list(GET window 1 rows)
        set(size "stty cols ${columns} rows ${rows} && ")
    endif()
    execute_process(
        COMMAND sh -c ". \"$0\" && . ./keys.sh" "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/wine-console-keys.sh"
        COMMAND "${SCRIPT}" -qefc "${size}'${RUNNER}' '${program}' ${arguments}" terminal.log
        WORKING_DIRECTORY "${WORK}"
        OUTPUT_VARIABLE screen
        RESULT_VARIABLE status
        TIMEOUT ${wine_console_hang_seconds})
    string(ASCII 27 escape)
    string(REPLACE "${escape}" "\\e" shown "${screen}")
    get_filename_component(name "${program}" NAME_WE)
    if(interrupted AND status EQUAL 0)
        message(FATAL_ERROR "${name} was not ended by Ctrl-C:\n${shown}")
    elseif(NOT interrupted AND NOT status EQUAL 0)
        message(FATAL_ERROR "${name} ended with ${status}:\n${shown}")
    endif()
    string(REGEX REPLACE "${escape}\\[[0-9;?]*[A-Za-z]" "" plain "${screen}")
    string(REGEX REPLACE "[ \r\n]" "" plain "${plain}")
    set(visible "${shown}" PARENT_SCOPE)
    set(text "${plain}" PARENT_SCOPE)
endfunction()

# Fails unless each of the wanted texts, its blanks left out, is in `text`.
function(expect_shown)
    foreach(wanted IN LISTS ARGN)
        string(REPLACE " " "" compact "${wanted}")
        string(FIND "${text}" "${compact}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "\"${wanted}\" was not shown:\n${visible}")
        endif()
    endforeach()
endfunction()

# Sets `last_screen` to what the terminal showed at the end of the run, line by line
# (cmake/last-screen.awk follows wine's control sequences), in a terminal as high as the
# `window` of the run, where one was set, that scrolls when a line feed comes on its last row;
# and `last_cursor` to where its cursor stood then, "ROW COLUMN" (from 1).
function(read_last_screen)
    set(height 0)
    if(window)
        list(GET window 1 height)
    endif()
    execute_process(
        COMMAND awk -v height=${height} -f "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/last-screen.awk"
                "${WORK}/terminal.log"
        OUTPUT_VARIABLE screen
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the last screen could not be read")
    endif()
    string(REGEX MATCH "cursor ([0-9]+ [0-9]+)\n$" cursor "${screen}")
    set(last_cursor "${CMAKE_MATCH_1}" PARENT_SCOPE)
    string(REGEX REPLACE "cursor [0-9]+ [0-9]+\n$" "" screen "${screen}")
    set(last_screen "${screen}" PARENT_SCOPE)
endfunction()
