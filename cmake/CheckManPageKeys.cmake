# Fails unless the manual page, rendered as man shows it, gives every key of the program's
# pictures in a paragraph of its own with the text its --hilfe gives that key, and the words
# after the list in a paragraph of their own:
#
#   cmake -DGROFF=<groff> -DPAGE=<page.1> -DPROGRAM=<program> -P CheckManPageKeys.cmake

cmake_minimum_required(VERSION 3.25)

# The keys of the pictures, as a user looks them up.
set(keys "Leertaste" "n, Enter" "b" "s" "Zahl Enter" "+, -" "?" "q, Esc" "Strg+C")
set(after_the_keys "Am Ende bleibt das Bild stehen:")

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${PROGRAM} --hilfe
    OUTPUT_VARIABLE help
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --hilfe failed (${status})")
endif()
# Plain text without bold and underline, and lines long enough that no paragraph wraps.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env GROFF_NO_SGR=1 ${GROFF} -man -Tascii -rLL=200n -P-bou ${PAGE}
    OUTPUT_VARIABLE page
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GROFF} could not render ${PAGE} (${status})")
endif()

# The lines of the section, from its heading to the next one, without empty lines and with
# every run of blanks made one.
string(FIND "${page}" "Tasten im Bild:\n" start)
if(start EQUAL -1)
    message(FATAL_ERROR "${PAGE} has no section \"Tasten im Bild\":\n${page}")
endif()
string(SUBSTRING "${page}" ${start} -1 section)
string(REGEX REPLACE "\n(   )?[^ \n][^\n]*\n.*" "\n" section "${section}")
string(REGEX REPLACE "[ ]+" " " section "${section}")
string(REGEX REPLACE "\n \n" "\n\n" section "${section}")
string(REGEX REPLACE "\n+" "\n" section "${section}")

foreach(key IN LISTS keys)
    # The key's text in the help: after the key at the start of its line.
    string(REGEX REPLACE "([+?])" "\\\\\\1" pattern "${key}")
    # The text of a key, with the lines that go on with it, indented further.
    if(NOT help MATCHES "\n  ${pattern} +([^\n]+(\n    +[^ \n][^\n]*)*)\n")
        message(FATAL_ERROR "${PROGRAM} --hilfe has no key \"${key}\"")
    endif()
    string(REGEX REPLACE "[ \n]+" " " text "${CMAKE_MATCH_1}")
    # The text beside the key, or under it where the key is wider than its column.
    string(FIND "${section}" "\n ${key} ${text}\n" beside)
    string(FIND "${section}" "\n ${key}\n ${text}\n" under)
    if(beside EQUAL -1 AND under EQUAL -1)
        message(FATAL_ERROR "${PAGE}: \"${key}\" and its text \"${text}\" are not a line of "
                            "their own:\n${section}")
    endif()
endforeach()
string(FIND "${section}" "\n ${after_the_keys}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE}: \"${after_the_keys}\" does not begin a line:\n${section}")
endif()
