# One program folder, built the same way everywhere:
#
#   add_demo_program(<program>
#       UNITS <source>...          the program's units: the library <program>_core
#       MAIN <source>              the file that holds main: the executable <program>
#       [LIBS <target>...]         what the units use (linked to <program>_core, PUBLIC)
#       [TESTS <source>...]        unit tests in <program>_tests (default: tests/*_test.cpp)
#       [TEST_SOURCES <source>...] helpers compiled into <program>_tests
#       [TEST_LIBS <target>...]    more libraries for <program>_tests
#       [SEPARATE_TESTS <source>...] tests that need a binary of their own (for instance
#                                  because they replace the allocation functions):
#                                  tests/<name>_test.cpp becomes <program>_<name>_tests
#       [SEPARATE_TEST_SOURCES <source>...] helpers compiled into each of those binaries
#       [CASES <dir>...]           transcript cases (default: tests/cases)
#       [FUZZ <source>...]         fuzz targets, one per file (default: fuzz/*_fuzz.cpp)
#       [BENCH <source>...]        the benchmark <program>_bench (default: bench/*_bench.cpp)
#       [BENCH_LIBS <target>...])  more libraries for <program>_bench
#
# A keyword given without values means none, for a folder that holds several programs.
# Every target made here gets the project's warnings through algodemos_warnings.

# Sets arg_<keyword> to the files matching the patterns where add_demo_program was called
# without the keyword; given empty, it stays empty. The keyword is quoted, or the option
# FUZZ would be read as its value.
macro(demo_program_default keyword)
    if(NOT DEFINED arg_${keyword} AND NOT "${keyword}" IN_LIST arg_KEYWORDS_MISSING_VALUES)
        file(GLOB arg_${keyword} CONFIGURE_DEPENDS ${ARGN})
    endif()
endmacro()

function(add_demo_program program)
    cmake_parse_arguments(PARSE_ARGV 1 arg ""
        "MAIN" "UNITS;LIBS;TESTS;TEST_SOURCES;TEST_LIBS;SEPARATE_TESTS;SEPARATE_TEST_SOURCES;CASES;FUZZ;BENCH;BENCH_LIBS")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "add_demo_program(${program}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT arg_UNITS OR NOT arg_MAIN)
        message(FATAL_ERROR "add_demo_program(${program}) needs UNITS and MAIN")
    endif()
    set(dir ${CMAKE_CURRENT_SOURCE_DIR})

    demo_program_default(TESTS ${dir}/tests/*_test.cpp)
    demo_program_default(FUZZ ${dir}/fuzz/*_fuzz.cpp)
    demo_program_default(BENCH ${dir}/bench/*_bench.cpp)
    if(NOT DEFINED arg_CASES AND NOT "CASES" IN_LIST arg_KEYWORDS_MISSING_VALUES
       AND IS_DIRECTORY ${dir}/tests/cases)
        set(arg_CASES ${dir}/tests/cases)
    endif()

    add_library(${program}_core STATIC ${arg_UNITS})
    target_include_directories(${program}_core PUBLIC ${dir})
    target_link_libraries(${program}_core PUBLIC ${arg_LIBS} PRIVATE algodemos_warnings)

    add_executable(${program} ${arg_MAIN})
    target_link_libraries(${program} PRIVATE ${program}_core algodemos_warnings)
    # The web build installs the page, which holds the programs (web/CMakeLists.txt).
    if(NOT EMSCRIPTEN)
        install(TARGETS ${program} DESTINATION ${ALGODEMOS_PROGRAM_DIR})
    endif()

    foreach(source IN LISTS arg_FUZZ)
        get_filename_component(name ${source} NAME_WE)
        add_fuzz_target(${name} ${source} LIBRARIES ${program}_core)
    endforeach()

    # Built only on request (cmake --build --preset default --target <program>_bench).
    if(arg_BENCH AND TARGET benchmark::benchmark)
        add_executable(${program}_bench EXCLUDE_FROM_ALL ${arg_BENCH})
        target_link_libraries(${program}_bench PRIVATE ${program}_core ${arg_BENCH_LIBS}
                                                       benchmark::benchmark algodemos_warnings)
    endif()

    if(NOT BUILD_TESTING)
        return()
    endif()

    set(separate "")
    foreach(source IN LISTS arg_SEPARATE_TESTS)
        get_filename_component(path ${source} ABSOLUTE)
        list(APPEND separate ${path})
        get_filename_component(name ${source} NAME_WE)
        string(REGEX REPLACE "_test$" "" name ${name})
        add_unit_tests(${program}_${name}_tests ${path} ${arg_SEPARATE_TEST_SOURCES}
            LIBRARIES ${program}_core ${arg_TEST_LIBS})
    endforeach()
    set(tests "")
    foreach(source IN LISTS arg_TESTS)
        get_filename_component(path ${source} ABSOLUTE)
        if(NOT path IN_LIST separate)
            list(APPEND tests ${path})
        endif()
    endforeach()
    if(tests)
        add_unit_tests(${program}_tests ${tests} ${arg_TEST_SOURCES}
            LIBRARIES ${program}_core ${arg_TEST_LIBS})
        # The read-me that a view's test holds the key s of its picture to.
        target_compile_definitions(${program}_tests PRIVATE
            LIESMICH_FILE="${PROJECT_SOURCE_DIR}/LIESMICH.md")
    endif()

    foreach(cases IN LISTS arg_CASES)
        get_filename_component(cases ${cases} ABSOLUTE)
        add_transcript_tests(${program} ${cases})
    endforeach()
endfunction()

# A GoogleTest binary whose tests ctest finds when it runs them:
#
#   add_unit_tests(<name> <source>... LIBRARIES <target>... [PROGRAMS <program>...])
#
# Each of the PROGRAMS is built first, and the tests find it by the macro <PROGRAM>_PROGRAM
# (QUEENS_PROGRAM), the path of its executable.
function(add_unit_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBRARIES;PROGRAMS")
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main algodemos_warnings)
    foreach(program IN LISTS arg_PROGRAMS)
        string(TOUPPER ${program} macro)
        target_compile_definitions(${name} PRIVATE ${macro}_PROGRAM="$<TARGET_FILE:${program}>")
        add_dependencies(${name} ${program})
    endforeach()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT ${UNIT_TEST_DISCOVERY_TIMEOUT})
endfunction()

# A test of a program on the Windows console, under wine, in a cross build for Windows
# where util-linux's `script` is found (under wine a program sees a console only on a
# terminal, which `script` makes); elsewhere nothing:
#
#   add_windows_console_test(<name> <script.cmake> PROGRAM <target> [TIMEOUT <seconds>])
#
# The CMake script runs with SCRIPT (the `script` command), RUNNER (the emulator, wine-run),
# WORK (a folder of its own in the build) and the program's executable as the variable of
# its name in capitals (QUEENS, CONSOLE_PROBE); cmake/WineConsole.cmake has its helpers.
function(add_windows_console_test name script)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "PROGRAM;TIMEOUT" "")
    if(arg_UNPARSED_ARGUMENTS OR NOT arg_PROGRAM)
        message(FATAL_ERROR "add_windows_console_test(${name}) needs PROGRAM and takes no more")
    endif()
    if(NOT (BUILD_TESTING AND WIN32 AND CMAKE_CROSSCOMPILING))
        return()
    endif()
    find_program(SCRIPT_COMMAND script)
    if(NOT SCRIPT_COMMAND)
        return()
    endif()
    get_filename_component(script ${script} ABSOLUTE)
    get_filename_component(work ${script} NAME_WE)
    string(TOUPPER ${arg_PROGRAM} variable)
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND} -DSCRIPT=${SCRIPT_COMMAND}
            "-DRUNNER=${CMAKE_CROSSCOMPILING_EMULATOR}" -D${variable}=$<TARGET_FILE:${arg_PROGRAM}>
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${work}
            -P ${script})
    # Wine may take long for a start or a step on a busy machine; only a hang takes longer.
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 900)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
endfunction()
