# Makes the zip's LIESMICH.txt from LIESMICH.md, so that the two never tell different things:
#
#   cmake -DINPUT=LIESMICH.md -DOUTPUT=<LIESMICH.txt> -DVERSION=<version> -P LiesmichText.cmake
#
# LIESMICH.md keeps to the few forms of Markdown that read as plain text too: headings "# "
# and "## ", lists, blocks indented by four blanks, and `code`. Here the headings are
# underlined instead (= and -), the backticks go, "<version>" becomes VERSION, and what
# stands between the lines "<!-- nicht im ZIP -->" and "<!-- Ende: nicht im ZIP -->" (the
# start from a checkout or the Debian package) is left out, with the empty line after it.
# The line ends are CR LF, for Notepad and the console. Any other form of Markdown stops the
# build, naming it, since it would stand in the text as it is.

cmake_minimum_required(VERSION 3.25)

foreach(required INPUT OUTPUT VERSION)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "LiesmichText.cmake needs -D${required}=...")
    endif()
endforeach()

file(READ "${INPUT}" text)
set(text "\n${text}")

set(begin_mark "\n<!-- nicht im ZIP -->\n")
set(end_mark "\n<!-- Ende: nicht im ZIP -->\n")
while(TRUE)
    string(FIND "${text}" "${begin_mark}" begin)
    if(begin EQUAL -1)
        break()
    endif()
    string(SUBSTRING "${text}" 0 ${begin} before)
    # The rest after the mark, from the mark's line end on, so that a mark on the next line
    # is found too.
    string(LENGTH "${begin_mark}" length)
    math(EXPR after "${begin} + ${length} - 1")
    string(SUBSTRING "${text}" ${after} -1 rest)
    string(FIND "${rest}" "${end_mark}" end)
    string(FIND "${rest}" "${begin_mark}" next_begin)
    if(end EQUAL -1 OR (NOT next_begin EQUAL -1 AND next_begin LESS end))
        message(FATAL_ERROR "${INPUT}: \"<!-- nicht im ZIP -->\" without its \"<!-- Ende: nicht im ZIP -->\"")
    endif()
    string(LENGTH "${end_mark}" length)
    math(EXPR end "${end} + ${length}")
    string(SUBSTRING "${rest}" ${end} -1 rest)
    # The mark's lines and the empty line after the end mark (a REGEX REPLACE of "^\n" would
    # take every empty line there).
    string(SUBSTRING "${rest}" 0 1 first)
    if(first STREQUAL "\n")
        string(SUBSTRING "${rest}" 1 -1 rest)
    endif()
    set(text "${before}\n${rest}")
endwhile()

# Forms of Markdown that would stand in the text as they are.
foreach(form IN ITEMS "<!--" "```" "**" "](" "\n### " "\n|")
    string(FIND "${text}" "${form}" at)
    if(NOT at EQUAL -1)
        string(SUBSTRING "${text}" ${at} 60 context)
        string(STRIP "${context}" context)
        string(STRIP "${form}" form)
        message(FATAL_ERROR "${INPUT}: \"${form}\" has no plain-text form here: ${context}")
    endif()
endforeach()

# Headings, underlined as long as they are.
set(done "")
while(text MATCHES "\n(##?) ([^\n]*)")
    set(heading "${CMAKE_MATCH_0}")
    set(title "${CMAKE_MATCH_2}")
    if(CMAKE_MATCH_1 STREQUAL "#")
        set(rule "=")
    else()
        set(rule "-")
    endif()
    string(REPLACE "`" "" title "${title}")
    string(LENGTH "${title}" length)
    string(REPEAT "${rule}" ${length} underline)
    string(FIND "${text}" "${heading}" at)
    string(SUBSTRING "${text}" 0 ${at} before)
    string(LENGTH "${heading}" heading_length)
    math(EXPR after "${at} + ${heading_length}")
    string(SUBSTRING "${text}" ${after} -1 text)
    string(APPEND done "${before}\n${title}\n${underline}")
endwhile()
set(text "${done}${text}")

string(REPLACE "`" "" text "${text}")
string(REPLACE "<version>" "${VERSION}" text "${text}")
string(SUBSTRING "${text}" 1 -1 text)
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUTPUT}" "${text}")
