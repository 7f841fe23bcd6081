# Makes the Debian changelog from CHANGELOG.md, so that the project keeps one history:
#
#   cmake -DINPUT=CHANGELOG.md -DOUTPUT=<changelog> -DPACKAGE=<name> -DMAINTAINER=<name <mail>>
#         -P DebianChangelog.cmake
#
# Each section "## VERSION (YYYY-MM-DD HH:MM UTC)" becomes one entry, its list items "- ..."
# the entry's items "  * ...", their continuation lines (two blanks) lines of four blanks.
# Whatever stands before the first section is the file's own introduction and is left out.
# A section holding anything else, or an item's line longer than 78 characters (80 in Debian's
# changelog), stops the build with the line at fault.

cmake_minimum_required(VERSION 3.25)

foreach(required INPUT OUTPUT PACKAGE MAINTAINER)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "DebianChangelog.cmake needs -D${required}=...")
    endif()
endforeach()

file(READ "${INPUT}" text)
string(FIND "${text}" "\n## " start)
if(start EQUAL -1)
    message(FATAL_ERROR "${INPUT}: no section \"## VERSION (YYYY-MM-DD HH:MM UTC)\"")
endif()
math(EXPR start "${start} + 1")
string(SUBSTRING "${text}" ${start} -1 text)

# Debian wants the day of the week with the date (Sakamoto's method, 0 = Sunday).
function(debian_date year month day time result)
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${month} - 1")
    list(GET offsets ${index} offset)
    set(y ${year})
    if(month LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday_name)
    list(GET months ${index} month_name)
    set(${result} "${weekday_name}, ${day} ${month_name} ${year} ${time}:00 +0000" PARENT_SCOPE)
endfunction()

set(changelog "")
while(NOT text STREQUAL "")
    # One section: its heading line, and its body up to the next heading.
    string(FIND "${text}" "\n" end_of_heading)
    if(end_of_heading EQUAL -1)
        string(LENGTH "${text}" end_of_heading)
    endif()
    string(SUBSTRING "${text}" 0 ${end_of_heading} heading)
    string(SUBSTRING "${text}" ${end_of_heading} -1 text)
    string(FIND "${text}" "\n## " next)
    if(next EQUAL -1)
        set(body "${text}")
        set(text "")
    else()
        string(SUBSTRING "${text}" 0 ${next} body)
        math(EXPR next "${next} + 1")
        string(SUBSTRING "${text}" ${next} -1 text)
    endif()

    if(NOT heading MATCHES "^## ([0-9][0-9A-Za-z.+~-]*) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9]) ([0-9][0-9]:[0-9][0-9]) UTC\\)$")
        message(FATAL_ERROR "${INPUT}: not a heading \"## VERSION (YYYY-MM-DD HH:MM UTC)\": ${heading}")
    endif()
    set(version ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_2})
    math(EXPR month "${CMAKE_MATCH_3}")
    math(EXPR day "${CMAKE_MATCH_4}")
    set(time ${CMAKE_MATCH_5})
    debian_date(${year} ${month} ${day} ${time} date)

    string(STRIP "${body}" items)
    if(NOT items MATCHES "^- ")
        message(FATAL_ERROR "${INPUT}: the section ${version} does not begin with a list item")
    endif()
    # Every line is an item or the continuation of one.
    if(items MATCHES "\n\n")
        message(FATAL_ERROR "${INPUT}: an empty line within the list of ${version}")
    endif()
    string(REGEX MATCH "\n([^ -]|-[^ ]| [^ ]|  +$)[^\n]*" stray "\n${items}")
    if(NOT stray STREQUAL "")
        string(STRIP "${stray}" stray)
        message(FATAL_ERROR "${INPUT}: neither a list item nor its continuation: \"${stray}\"")
    endif()
    string(REGEX REPLACE "\n  " "\n    " items "\n${items}")
    string(REGEX REPLACE "\n- " "\n  * " items "${items}")
    # Lintian wants the items' lines no longer than 80 characters.
    string(REPEAT "[^\n]" 81 too_long)
    string(REGEX MATCH "${too_long}[^\n]*" long "${items}")
    if(NOT long STREQUAL "")
        message(FATAL_ERROR "${INPUT}: a line of ${version} longer than 78 characters: ${long}")
    endif()
    string(APPEND changelog "${PACKAGE} (${version}) unstable; urgency=medium\n${items}\n\n"
                            " -- ${MAINTAINER}  ${date}\n")
    if(NOT text STREQUAL "")
        string(APPEND changelog "\n")
    endif()
endwhile()

file(WRITE "${OUTPUT}" "${changelog}")
