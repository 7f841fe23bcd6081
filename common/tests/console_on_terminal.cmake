# Runs the console probe under wine on a pseudo-terminal (made by `script`), types one key,
# and checks what wine's console drew: the colour change exactly around the text written
# between the two setcolor calls, and the key read at once, without echo.
#
#   cmake -DSCRIPT=<script> -DRUNNER=<wine-run> -DCONSOLE_PROBE=<console_probe.exe> -DWORK=<dir>
#         -P console_on_terminal.cmake
cmake_minimum_required(VERSION 3.25)

# The time limit is for a hang only: wine may take long to start on a busy machine.

file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/key" "x")
execute_process(
    COMMAND "${SCRIPT}" -qec "'${RUNNER}' '${CONSOLE_PROBE}'" /dev/null
    INPUT_FILE "${WORK}/key"
    OUTPUT_VARIABLE screen
    RESULT_VARIABLE status
    TIMEOUT 600)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The probe ended with ${status}:\n${screen}")
endif()

# Wine's console hides and shows the cursor around every update; those controls say nothing
# about the colours.
string(ASCII 27 escape)
string(REPLACE "${escape}[?25l" "" screen "${screen}")
string(REPLACE "${escape}[?25h" "" screen "${screen}")

# Attribute 0x88 is dark grey on dark grey (bright black: 90 and 100), 7 the normal colours.
set(coloured "a${escape}[90m${escape}[100m 1${escape}[mb")
string(FIND "${screen}" "${coloured}" at)
string(REPLACE "${escape}" "\\e" visible "${screen}")
if(at EQUAL -1)
    message(FATAL_ERROR "The colours are not around \" 1\" alone:\n${visible}")
endif()
# The terminal itself echoes the key if it comes before wine has taken the terminal over;
# from the program's first output on, nothing may show it.
string(SUBSTRING "${screen}" ${at} -1 after_start)
if(NOT after_start MATCHES "b[^x]*key[^x]*120")
    message(FATAL_ERROR "The key was not read at once and without echo:\n${visible}")
endif()
