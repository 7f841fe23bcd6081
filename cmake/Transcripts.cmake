# End-to-end transcript tests: every folder below a cases directory is one run of a
# program, as a user would make it. See tests/README.md for the layout of a case.
#
#   add_transcript_tests(<target> <cases-directory>)
#
# registers one test per case folder, named <target>.<case>.

set(TRANSCRIPT_RUNNER ${CMAKE_CURRENT_LIST_DIR}/RunTranscript.cmake)

# Seconds a single run may take before it counts as hung.
set(TRANSCRIPT_TIMEOUT 20 CACHE STRING "Seconds one transcript run may take")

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

function(add_transcript_tests target cases_dir)
    file(GLOB markers CONFIGURE_DEPENDS "${cases_dir}/*/expected/*" "${cases_dir}/*/expected.*/*")
    set(cases "")
    foreach(marker IN LISTS markers)
        get_filename_component(expected_dir "${marker}" DIRECTORY)
        get_filename_component(case_dir "${expected_dir}" DIRECTORY)
        list(APPEND cases "${case_dir}")
    endforeach()
    list(REMOVE_DUPLICATES cases)
    list(SORT cases)

    foreach(case_dir IN LISTS cases)
        get_filename_component(case "${case_dir}" NAME)
        set(name ${target}.${case})
        add_test(NAME ${name}
            COMMAND ${CMAKE_COMMAND}
                -DPROGRAM=$<TARGET_FILE:${target}>
                "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                "-DWRAPPER=${TRANSCRIPT_WRAPPER}"
                -DCASE=${case_dir}
                -DWORK=${CMAKE_CURRENT_BINARY_DIR}/transcripts/${target}/${case}
                -DTIMEOUT=${TRANSCRIPT_TIMEOUT}
                -DLINE_END=${TRANSCRIPT_LINE_END}
                -DPLATFORM=${TRANSCRIPT_PLATFORM}
                -P ${TRANSCRIPT_RUNNER})
        math(EXPR test_timeout "${TRANSCRIPT_TIMEOUT} + 30")
        set_tests_properties(${name} PROPERTIES LABELS transcript TIMEOUT ${test_timeout})
    endforeach()
endfunction()
