# Runs the console probe through cmake/wine-run in a wine prefix that does not exist yet, and
# checks that the first start shows nothing but the program's own output.
#
#   cmake -DRUNNER=<wine-run> -DPROBE=<console_probe.exe> -DWORK=<dir> -P wine_run_first_start.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{WINEPREFIX} "${WORK}/prefix")
execute_process(
    COMMAND "${RUNNER}" "${PROBE}"
    INPUT_FILE /dev/null
    OUTPUT_FILE "${WORK}/output"
    ERROR_FILE "${WORK}/errors"
    RESULT_VARIABLE status
    TIMEOUT 600)
# Read as bytes, so that the CR LF line ends stay as they are.
file(READ "${WORK}/output" output HEX)
file(READ "${WORK}/errors" errors)
# The prefix is large: its server goes, and the prefix with it.
execute_process(COMMAND wineserver -k OUTPUT_QUIET ERROR_QUIET)
execute_process(COMMAND wineserver -w OUTPUT_QUIET ERROR_QUIET)
file(REMOVE_RECURSE "${WORK}")

if(NOT status EQUAL 0)
    message(FATAL_ERROR "The first start ended with ${status}:\n${errors}")
endif()
if(NOT errors STREQUAL "")
    message(FATAL_ERROR "The first start wrote more than the program did:\n${errors}")
endif()
# "a 1b", CR LF, "key -1", CR LF: what the probe writes with no console and no key.
if(NOT output STREQUAL "612031620d0a6b6579202d310d0a")
    message(FATAL_ERROR "The first start did not show the program's output alone: ${output}")
endif()
