# End-to-end transcript tests: every folder below a cases directory is one run of a
# program, as a user would make it. See docs/testing.md for the layout of a case.
#
#   add_transcript_tests(<target> <cases-directory> [SHARED] [SMALL_STACK <case>...])
#
# registers one test per case folder, named <target>.<case>. A folder without results
# stops the configuration. SHARED: the cases serve several programs, and each case holds
# the results of <target> in expected-<target>/ instead of expected/. SMALL_STACK: these
# cases run once more with a stack of 1 MB, as <target>.<case>.stack-1mb (POSIX only).

set(TRANSCRIPT_RUNNER ${CMAKE_CURRENT_LIST_DIR}/RunTranscript.cmake)
set(TRANSCRIPT_SMALL_STACK ${CMAKE_CURRENT_LIST_DIR}/with-small-stack.sh)

# Seconds a single run may take before it counts as hung: far more than any case takes on a
# busy machine, since no case may depend on the machine's speed.
set(TRANSCRIPT_TIMEOUT 60 CACHE STRING "Seconds one transcript run may take")

# Set to CRLF where the programs write CR LF line ends (the Windows build).
set(TRANSCRIPT_LINE_END LF CACHE STRING "Line end the programs write: LF or CRLF")

# The platform's name, for cases whose expected results differ there (expected.<platform>/).
if(WIN32)
    set(transcript_platform_default windows)
else()
    set(transcript_platform_default posix)
endif()
set(TRANSCRIPT_PLATFORM ${transcript_platform_default} CACHE STRING "Platform name for expected.<platform>/")

# A command put before each program, as a list: e.g. valgrind and its options (memcheck preset).
set(TRANSCRIPT_WRAPPER "" CACHE STRING "Command (a list) that runs each program in transcript tests")

# One test of one case; EMULATOR and WRAPPER go before the program.
function(add_transcript_run name target case_dir results emulator wrapper work)
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND}
            -DPROGRAM=$<TARGET_FILE:${target}>
            "-DEMULATOR=${emulator}"
            "-DWRAPPER=${wrapper}"
            -DCASE=${case_dir}
            -DEXPECTED=${results}
            -DWORK=${work}
            -DTIMEOUT=${TRANSCRIPT_TIMEOUT}
            -DLINE_END=${TRANSCRIPT_LINE_END}
            -DPLATFORM=${TRANSCRIPT_PLATFORM}
            -P ${TRANSCRIPT_RUNNER})
    math(EXPR test_timeout "${TRANSCRIPT_TIMEOUT} + 30")
    set_tests_properties(${name} PROPERTIES LABELS transcript TIMEOUT ${test_timeout})
endfunction()

function(add_transcript_tests target cases_dir)
    cmake_parse_arguments(PARSE_ARGV 2 arg "SHARED" "" "SMALL_STACK")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "add_transcript_tests(${target}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    set(results expected)
    if(arg_SHARED)
        set(results expected-${target})
    endif()

    # Every folder is a case; one without its results is a mistake, not a case to skip.
    file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS "${cases_dir}/*")
    set(cases "")
    foreach(entry IN LISTS entries)
        if(NOT IS_DIRECTORY "${entry}")
            continue()
        endif()
        file(GLOB_RECURSE results_files LIST_DIRECTORIES false "${entry}/${results}/*")
        if(NOT results_files)
            message(FATAL_ERROR "Transcript case ${entry} has no ${results}/ with at least one "
                                "file (an empty output is written as an empty file)")
        endif()
        get_filename_component(case "${entry}" NAME)
        list(APPEND cases ${case})
    endforeach()
    if(NOT cases)
        message(FATAL_ERROR "No transcript cases in ${cases_dir}")
    endif()
    list(SORT cases)

    set(work ${CMAKE_CURRENT_BINARY_DIR}/transcripts/${target})
    foreach(case IN LISTS cases)
        add_transcript_run(${target}.${case} ${target} ${cases_dir}/${case} ${results}
            "${CMAKE_CROSSCOMPILING_EMULATOR}" "${TRANSCRIPT_WRAPPER}" ${work}/${case})
    endforeach()

    # The same cases again with a stack of 1 MB, the default on Windows, where a case nests
    # deeply. Only a POSIX shell can set the limit; valgrind keeps its own stack, so the
    # wrapper is left out.
    foreach(case IN LISTS arg_SMALL_STACK)
        if(NOT case IN_LIST cases)
            message(FATAL_ERROR "add_transcript_tests(${target}): no case ${case} in ${cases_dir}")
        endif()
        if(UNIX AND NOT CMAKE_CROSSCOMPILING)
            add_transcript_run(${target}.${case}.stack-1mb ${target} ${cases_dir}/${case} ${results}
                ${TRANSCRIPT_SMALL_STACK} "" ${work}/${case}.stack-1mb)
        endif()
    endforeach()
endfunction()
