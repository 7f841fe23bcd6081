# Runs one transcript case (see docs/testing.md) and compares everything the program did.
#
#   cmake -DPROGRAM=<exe> -DCASE=<case dir> -DWORK=<scratch dir> [-DEMULATOR=<runner>]
#         [-DWRAPPER=<command;arg;...>] [-DTIMEOUT=<seconds>] [-DLINE_END=LF|CRLF]
#         [-DPLATFORM=<name>] [-DEXPECTED=<results folder name>] -P RunTranscript.cmake
#
# WRAPPER (e.g. valgrind with its options) and EMULATOR (e.g. wine) go before the program.
# A difference is shown as a unified diff, with tabs, carriage returns, escape bytes and
# line ends made visible. With the environment variable TRANSCRIPT_REFRESH set, a case that
# differs has its expected files rewritten from what the program did instead
# (cmake/refresh-transcripts); only a pattern (.regex) is left for a person to change.

cmake_minimum_required(VERSION 3.25)

foreach(required PROGRAM CASE WORK)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "RunTranscript.cmake needs -D${required}=...")
    endif()
endforeach()
if(NOT TIMEOUT)
    set(TIMEOUT 60)
endif()
set(refresh FALSE)
if(DEFINED ENV{TRANSCRIPT_REFRESH})
    set(refresh TRUE)
endif()
if(NOT LINE_END)
    set(LINE_END LF)
endif()

if(NOT EXPECTED)
    set(EXPECTED expected)
endif()

# A platform whose results differ keeps them in expected.<platform>/ beside expected/.
set(expected_dir "${CASE}/${EXPECTED}")
if(PLATFORM AND IS_DIRECTORY "${CASE}/${EXPECTED}.${PLATFORM}")
    set(expected_dir "${CASE}/${EXPECTED}.${PLATFORM}")
endif()
if(NOT IS_DIRECTORY "${expected_dir}")
    message(FATAL_ERROR "Transcript ${CASE} has no ${EXPECTED}/: nothing to compare with")
endif()

set(out "${WORK}.out")
file(REMOVE_RECURSE "${WORK}" "${out}")
file(MAKE_DIRECTORY "${WORK}" "${out}")

# --- Lay out the scratch directory -------------------------------------------------------

if(IS_DIRECTORY "${CASE}/files")
    file(COPY "${CASE}/files/" DESTINATION "${WORK}")
endif()
if(EXISTS "${CASE}/setup.cmake")
    # For inputs git cannot hold: directories, large or generated files. WORK is set.
    include("${CASE}/setup.cmake")
endif()

set(stdin "${CASE}/stdin")
if(NOT EXISTS "${stdin}")
    set(stdin "${out}/no-input")
    file(WRITE "${stdin}" "")
endif()

# The command-line arguments, one a line (none: the program runs without arguments).
set(arguments "")
if(EXISTS "${CASE}/args")
    file(STRINGS "${CASE}/args" arguments)
endif()

# The environment is the test's own: no colour settings leak in from the caller.
set(environment --unset=NO_COLOR --unset=CLICOLOR_FORCE)
if(EXISTS "${CASE}/env")
    file(STRINGS "${CASE}/env" assignments REGEX "^[A-Za-z_][A-Za-z0-9_]*=")
    list(APPEND environment ${assignments})
endif()

function(snapshot result)
    file(GLOB_RECURSE paths LIST_DIRECTORIES false RELATIVE "${WORK}" "${WORK}/*")
    set(entries "")
    foreach(path IN LISTS paths)
        file(SHA256 "${WORK}/${path}" hash)
        list(APPEND entries "${path}=${hash}")
    endforeach()
    set(${result} "${entries}" PARENT_SCOPE)
endfunction()

snapshot(before)

# --- Run -------------------------------------------------------------------------------

# A case that checks that files are closed runs with a low limit of open files.
set(limit "")
if(EXISTS "${CASE}/open-files")
    file(STRINGS "${CASE}/open-files" open_files LIMIT_COUNT 1)
    set(limit sh -c "ulimit -n ${open_files} && exec \"$@\"" limit)
endif()

# Standard output and standard error to one place, as `program 2>&1 | less` gets them:
# the one file named for both is one open file that both streams write to in turn.
if(EXISTS "${expected_dir}/output")
    set(output_file "${out}/output")
    set(error_file "${out}/output")
    set(streams output)
else()
    set(output_file "${out}/stdout")
    set(error_file "${out}/stderr")
    set(streams stdout stderr)
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${environment} ${limit} ${WRAPPER} ${EMULATOR} ${PROGRAM}
            ${arguments}
    WORKING_DIRECTORY "${WORK}"
    INPUT_FILE "${stdin}"
    OUTPUT_FILE "${output_file}"
    ERROR_FILE "${error_file}"
    RESULT_VARIABLE status
    TIMEOUT ${TIMEOUT})

# --- Compare ---------------------------------------------------------------------------

set(failures "")

# Shows control characters and line ends, so that a tab, a blank or an escape byte out of
# place is seen: \t, \r, \e, and \n at the end of every line that has one.
function(visible text result)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    string(ASCII 27 escape)
    string(REPLACE "${escape}" "\\e" text "${text}")
    string(REPLACE "\n" "\\n\n" text "${text}")
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

find_program(DIFF_COMMAND diff)

# Adds to `failures` how `what` differs: the lines that differ with three lines around
# them, or both sides whole where there is no diff command.
function(report what expected actual)
    visible("${expected}" expected)
    visible("${actual}" actual)
    string(MAKE_C_IDENTIFIER "${what}" flat)
    set(sides "${out}/compared/${flat}")
    file(WRITE "${sides}.expected" "${expected}")
    file(WRITE "${sides}.actual" "${actual}")
    set(shown "")
    if(DIFF_COMMAND)
        execute_process(
            COMMAND ${DIFF_COMMAND} -u --label expected --label actual "${sides}.expected"
                    "${sides}.actual"
            OUTPUT_VARIABLE shown)
    endif()
    if(shown STREQUAL "")
        set(shown "--- expected\n${expected}\n--- actual\n${actual}\n")
    endif()
    set(failures "${failures}\n=== ${what} differs\n${shown}" PARENT_SCOPE)
endfunction()

# What a refresh could not do: a pattern or an input file is a person's to change.
set(unrefreshed "")

# With TRANSCRIPT_REFRESH, makes the expected file `path` what the program wrote (`actual`,
# a file), and notes it; otherwise nothing.
function(refresh_file path actual)
    if(refresh)
        get_filename_component(folder "${path}" DIRECTORY)
        file(MAKE_DIRECTORY "${folder}")
        file(COPY_FILE "${actual}" "${path}")
        message(STATUS "refreshed ${path}")
    endif()
endfunction()

# The program's output as it is compared: with CR LF line ends every line end must be
# CR LF, and the copy compared holds plain line ends. Sets <result> to that copy's path.
function(normalised path name result)
    if(NOT LINE_END STREQUAL "CRLF")
        set(${result} "${path}" PARENT_SCOPE)
        return()
    endif()
    # file(READ) as text already turns CR LF into LF, so the check looks at the bytes:
    # "xx " per byte, in which "0a " can only match a whole byte.
    file(READ "${path}" hex HEX)
    string(REGEX REPLACE "(..)" "\\1 " bytes "${hex}")
    string(REPLACE "0d 0a " "" without_crlf "${bytes}")
    string(FIND "${without_crlf}" "0a " bare_lf)
    if(NOT bare_lf EQUAL -1)
        set(failures "${failures}\n=== ${name} has a line end without CR\n" PARENT_SCOPE)
    endif()
    file(READ "${path}" text)
    string(REPLACE "\r\n" "\n" text "${text}")
    file(WRITE "${out}/normalised/${name}" "${text}")
    set(${result} "${out}/normalised/${name}" PARENT_SCOPE)
endfunction()

# Compares the bytes of two files; shows how they differ. `refreshed` is the expected file
# that a refresh rewrites.
function(compare_files what expected_path actual_path refreshed)
    file(SHA256 "${expected_path}" expected_hash)
    file(SHA256 "${actual_path}" actual_hash)
    if(NOT expected_hash STREQUAL actual_hash)
        file(READ "${expected_path}" expected)
        file(READ "${actual_path}" actual)
        report("${what}" "${expected}" "${actual}")
        refresh_file("${refreshed}" "${actual_path}")
        set(failures "${failures}" PARENT_SCOPE)
    endif()
endfunction()

# A pattern that the output no longer matches: shown, and left for a person to change.
function(report_pattern what pattern_path actual)
    file(READ "${pattern_path}" pattern)
    report("${what}" "${pattern}" "${actual}")
    set(unrefreshed "${unrefreshed}\n  ${pattern_path} (a pattern: change it by hand)" PARENT_SCOPE)
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Compares one output stream with expected/<name> (exact bytes) or expected/<name>.regex
# (a regular expression that the whole output must match); no expected file means empty.
function(compare_stream name)
    normalised("${out}/${name}" ${name} actual_path)
    if(EXISTS "${expected_dir}/${name}.regex")
        file(READ "${expected_dir}/${name}.regex" pattern)
        file(READ "${actual_path}" actual)
        string(REGEX MATCH "${pattern}" matched "${actual}")
        if(NOT matched STREQUAL actual)
            report_pattern("${name} (against ${name}.regex)" "${expected_dir}/${name}.regex"
                           "${actual}")
        endif()
    else()
        set(expected_path "${expected_dir}/${name}")
        if(NOT EXISTS "${expected_path}")
            set(expected_path "${out}/no-input")
            file(WRITE "${expected_path}" "")
        endif()
        compare_files("${name}" "${expected_path}" "${actual_path}" "${expected_dir}/${name}")
    endif()
    set(failures "${failures}" PARENT_SCOPE)
    set(unrefreshed "${unrefreshed}" PARENT_SCOPE)
endfunction()

foreach(stream IN LISTS streams)
    compare_stream(${stream})
endforeach()

set(expected_status 0)
if(EXISTS "${expected_dir}/status")
    file(STRINGS "${expected_dir}/status" expected_status LIMIT_COUNT 1)
endif()
if(NOT "${status}" STREQUAL "${expected_status}")
    set(failures "${failures}\n=== exit status: expected ${expected_status}, got ${status}\n")
    if(refresh AND status MATCHES "^[0-9]+$")
        if(status EQUAL 0)
            file(REMOVE "${expected_dir}/status")
        else()
            file(WRITE "${expected_dir}/status" "${status}\n")
        endif()
        message(STATUS "refreshed ${expected_dir}/status")
    elseif(refresh)
        set(unrefreshed "${unrefreshed}\n  the exit status (${status}: no number)")
    endif()
endif()

# Every file in the scratch directory is either one that the case expects, with its exact
# content, or an input file left as it was.
snapshot(after)
list(TRANSFORM before REPLACE "=[0-9a-f]+$" "" OUTPUT_VARIABLE input_files)
set(expected_files "")
if(IS_DIRECTORY "${expected_dir}/files")
    file(GLOB_RECURSE expected_files LIST_DIRECTORIES false RELATIVE "${expected_dir}/files"
        "${expected_dir}/files/*")
endif()
# A file whose content varies (a time) is matched by expected/files/<name>.regex.
set(matched_files "")
foreach(path IN LISTS expected_files)
    if(path MATCHES "\\.regex$")
        string(REGEX REPLACE "\\.regex$" "" written "${path}")
        list(APPEND matched_files "${written}")
    endif()
endforeach()
list(FILTER expected_files EXCLUDE REGEX "\\.regex$")
foreach(entry IN LISTS after)
    string(REGEX REPLACE "=[0-9a-f]+$" "" path "${entry}")
    if(path IN_LIST expected_files OR path IN_LIST matched_files OR entry IN_LIST before)
        continue()
    endif()
    if(path IN_LIST input_files)
        set(failures "${failures}\n=== input file ${path} was changed\n")
        set(unrefreshed "${unrefreshed}\n  the input file ${path}, which the program changed")
    else()
        set(failures "${failures}\n=== unexpected file ${path} was written\n")
        string(MAKE_C_IDENTIFIER "${path}" flat)
        normalised("${WORK}/${path}" "file-${flat}" written_path)
        refresh_file("${expected_dir}/files/${path}" "${written_path}")
    endif()
endforeach()
# Each expected file byte for byte, or against its pattern where it has a .regex instead.
foreach(path IN LISTS expected_files matched_files)
    if(NOT EXISTS "${WORK}/${path}")
        set(failures "${failures}\n=== file ${path} was not written\n")
        if(refresh AND NOT path IN_LIST matched_files)
            file(REMOVE "${expected_dir}/files/${path}")
            message(STATUS "refreshed ${expected_dir}/files/${path} (removed)")
        elseif(refresh)
            set(unrefreshed "${unrefreshed}\n  ${expected_dir}/files/${path}.regex (not written)")
        endif()
        continue()
    endif()
    string(MAKE_C_IDENTIFIER "${path}" flat)
    normalised("${WORK}/${path}" "file-${flat}" actual_path)
    if(NOT path IN_LIST matched_files)
        compare_files("file ${path}" "${expected_dir}/files/${path}" "${actual_path}"
                      "${expected_dir}/files/${path}")
        continue()
    endif()
    file(READ "${actual_path}" actual)
    file(READ "${expected_dir}/files/${path}.regex" pattern)
    string(REGEX MATCH "${pattern}" matched "${actual}")
    if(NOT matched STREQUAL actual)
        report_pattern("file ${path} (against ${path}.regex)" "${expected_dir}/files/${path}.regex"
                       "${actual}")
    endif()
endforeach()

# The differences go out as they are, line by line; an error message would be re-wrapped.
string(REGEX MATCH "=== [^\n]*" first_failure "${failures}")
string(REPLACE "=== " "" first_failure "${first_failure}")
if(failures AND refresh)
    if(unrefreshed)
        message(NOTICE "What differs:${failures}")
        message(FATAL_ERROR "Transcript ${CASE} failed, and a refresh cannot change:${unrefreshed}")
    endif()
    message(STATUS "Transcript ${CASE}: its expected files now hold what the program did")
elseif(failures)
    message(NOTICE "${failures}")
    message(FATAL_ERROR "Transcript ${CASE} failed: ${first_failure}")
endif()
