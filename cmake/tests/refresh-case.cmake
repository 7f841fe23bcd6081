# Refreshes a copy of a transcript case and checks the outcome:
#
#   cmake -DRUNNER=<RunTranscript.cmake> -DCASE=<case dir> -DWORK=<scratch dir>
#         -DWANTED=refreshed|refused -P refresh-case.cmake
#
# refreshed: the refresh passes, the expected output is then what the program wrote, and a
# run without refresh passes too. refused: the refresh fails and names the pattern.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${CASE}/" DESTINATION "${WORK}/case")
function(run result output)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env ${ARGN} ${CMAKE_COMMAND} -DPROGRAM=${CMAKE_COMMAND}
                -DCASE=${WORK}/case -DWORK=${WORK}/run -P ${RUNNER}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE out
        ERROR_VARIABLE out)
    set(${result} "${status}" PARENT_SCOPE)
    set(${output} "${out}" PARENT_SCOPE)
endfunction()

run(status output TRANSCRIPT_REFRESH=1)
if(WANTED STREQUAL "refused")
    # CMake wraps long messages, so any run of blanks and line ends may stand between words.
    if(status EQUAL 0 OR NOT output MATCHES "a[ \n]+refresh[ \n]+cannot[ \n]+change:.*\\.regex[ \n]+\\(a[ \n]+pattern")
        message(FATAL_ERROR "the refresh did not refuse the pattern (${status}):\n${output}")
    endif()
    return()
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the refresh failed (${status}):\n${output}")
endif()
file(READ "${WORK}/case/expected/stdout" refreshed)
file(READ "${CASE}/files/text.txt" written)
if(NOT refreshed STREQUAL written)
    message(FATAL_ERROR "expected/stdout holds \"${refreshed}\", not what was written")
endif()
run(status output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the refreshed case fails (${status}):\n${output}")
endif()
