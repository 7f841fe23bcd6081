# Makes one German manual page from a program's own --hilfe and --version with help2man,
# plus the sections help2man cannot know from an include file:
#
#   cmake -DHELP2MAN=... -DGZIP=... -DPROGRAM=<executable> -DPAGE=<page name>
#         -DCOMMAND=<command the user types> -DINCLUDE=<file.h2m> -DVERSION=<version>
#         -DOUTPUT=<page.1> -P MakeManPage.cmake
#
# help2man only knows English headings and an English usage line ("Usage:"), so the page is
# finished here: the headings become German, the "Aufruf:" line of the help becomes the
# synopsis, and the title names the page and the package; German words are not split
# by the English hyphenation rules. OUTPUT.gz is written beside it.

# help2man hands the program's path to a shell unquoted, so a blank in the path of the
# checkout would split it: the program is named as ./<name> from its own folder instead.
get_filename_component(program_dir "${PROGRAM}" DIRECTORY)
get_filename_component(program_name "${PROGRAM}" NAME)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${HELP2MAN} --no-info --section=1 --help-option=--hilfe
            --version-option=--version --include=${INCLUDE} ./${program_name}
    WORKING_DIRECTORY "${program_dir}"
    OUTPUT_VARIABLE page
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "help2man failed on ${PROGRAM} (${status}):\n${errors}")
endif()

# The usage line "Aufruf: maze [OPTION]..." as the synopsis: the command in bold, the
# placeholders in italics.
if(NOT page MATCHES "\n\\.SH DESCRIPTION\nAufruf: +[^ \n]+ *([^\n]*)\n")
    message(FATAL_ERROR "${PROGRAM} --hilfe does not begin with an \"Aufruf:\" line")
endif()
set(usage "${CMAKE_MATCH_0}")
set(arguments "${CMAKE_MATCH_1}")
string(REGEX REPLACE "([A-Z][A-Z_]+)" "\\\\fI\\1\\\\fR" arguments "${arguments}")
string(REPLACE "${usage}" "\n.SH AUFRUF\n.B ${COMMAND}\n${arguments}\n.SH BESCHREIBUNG\n" page
       "${page}")

string(TOUPPER "${PAGE}" title)
string(TIMESTAMP date "%Y-%m-%d" UTC)
string(REGEX REPLACE "\n\\.TH [^\n]*\n"
       "\n.TH ${title} 1 \"${date}\" \"algodemos ${VERSION}\" \"Lehrprogramme\"\n.nh\n" page "${page}")

# The keys of the picture, from the help's own table: help2man takes a key followed by a
# single blank ("Zahl Enter zu dem Schritt ...") for running text and runs the rest of the
# list into one paragraph. Here every key with its text is a paragraph of its own, the texts
# as far in as the help has them, and the text after the table one more.
function(key_section help result)
    string(FIND "${help}" "\nTasten im Bild:\n" at)
    if(at EQUAL -1)
        set(${result} "" PARENT_SCOPE)
        return()
    endif()
    string(LENGTH "\nTasten im Bild:\n" heading)
    math(EXPR at "${at} + ${heading}")
    string(SUBSTRING "${help}" ${at} -1 table)
    string(FIND "${table}\n\n" "\n\n" end)
    string(SUBSTRING "${table}" 0 ${end} table)
    # The texts start where the first key's blanks end.
    string(REGEX MATCH "^  [^ ]+( [^ ]+)*  +" first "${table}")
    string(LENGTH "${first}" column)
    math(EXPR key_width "${column} - 3")
    set(section ".SS \"Tasten im Bild:\"\n")
    set(after "")
    string(APPEND table "\n")
    while(NOT table STREQUAL "")
        string(FIND "${table}" "\n" line_end)
        string(SUBSTRING "${table}" 0 ${line_end} line)
        math(EXPR line_end "${line_end} + 1")
        string(SUBSTRING "${table}" ${line_end} -1 table)
        # A key line: the key within its column, one blank at least, then its text; a line
        # blank up to the column goes on with the text before. The first line that is
        # neither begins the text after the table.
        string(LENGTH "${line}" length)
        set(key "")
        string(SUBSTRING "${line}" 0 ${column} indent)
        if(after STREQUAL "" AND length GREATER column AND indent MATCHES "^ +$"
           AND NOT section MATCHES "\"\n$")
            string(SUBSTRING "${line}" ${column} -1 text)
            string(APPEND section "${text}\n")
            continue()
        endif()
        if(after STREQUAL "" AND length GREATER column)
            string(SUBSTRING "${line}" 2 ${key_width} key)
            math(EXPR gap_at "${column} - 1")
            string(SUBSTRING "${line}" ${gap_at} 2 gap)
            string(STRIP "${key}" key)
            if(NOT gap MATCHES "^ [^ ]")
                set(key "")
            endif()
        endif()
        if(NOT key STREQUAL "")
            string(SUBSTRING "${line}" ${column} -1 text)
            string(APPEND section ".TP ${column}\n${key}\n${text}\n")
        else()
            string(STRIP "${line}" line)
            string(APPEND after "${line}\n")
        endif()
    endwhile()
    # A minus is a hyphen to troff unless escaped.
    string(REPLACE "-" "\\-" section "${section}")
    string(REPLACE "-" "\\-" after "${after}")
    if(NOT after STREQUAL "")
        string(APPEND section ".PP\n${after}")
    endif()
    set(${result} "${section}" PARENT_SCOPE)
endfunction()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ./${program_name} --hilfe
    WORKING_DIRECTORY "${program_dir}"
    OUTPUT_VARIABLE help
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --hilfe failed (${status})")
endif()
key_section("${help}" keys)
if(NOT keys STREQUAL "")
    # help2man's section, from its heading to the next one.
    string(FIND "${page}" "\n.SS \"Tasten im Bild:\"\n" start)
    if(start EQUAL -1)
        message(FATAL_ERROR "help2man made no section \"Tasten im Bild\" of ${PROGRAM}")
    endif()
    math(EXPR start "${start} + 1")
    string(SUBSTRING "${page}" ${start} -1 rest)
    string(SUBSTRING "${page}" 0 ${start} before)
    string(FIND "${rest}" "\n.S" end)
    string(SUBSTRING "${rest}" ${end} -1 rest)
    set(page "${before}${keys}${rest}")
endif()

# The help's own "Dateien:" and "Umgebung:" parts become the sections DATEIEN and UMGEBUNG,
# ahead of what the include file adds there; a section the include file lacks is made in
# front of BEISPIEL.
function(move_to_section part section)
    string(FIND "${page}" "\n.SS \"${part}:\"\n" start)
    if(start EQUAL -1)
        return()
    endif()
    string(LENGTH "\n.SS \"${part}:\"\n" heading_length)
    math(EXPR body_start "${start} + ${heading_length}")
    string(SUBSTRING "${page}" ${body_start} -1 rest)
    string(REGEX REPLACE "\n\\.S[SH] .*" "" body "${rest}")
    string(LENGTH "${body}" body_length)
    math(EXPR end "${body_start} + ${body_length}")
    string(SUBSTRING "${page}" 0 ${start} before)
    string(SUBSTRING "${page}" ${end} -1 after)
    set(page "${before}${after}")

    string(REGEX REPLACE "^\\.IP\n" "" body "${body}")
    string(REGEX REPLACE "\\.TP\n([A-Z_]+)\n" ".TP\n.B \\1\n" body "${body}")
    string(FIND "${page}" "\n.SH ${section}\n" at)
    if(at EQUAL -1)
        string(FIND "${page}" "\n.SH BEISPIEL\n" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${INCLUDE} has no section BEISPIEL")
        endif()
        set(heading "\n.SH ${section}\n")
    else()
        string(LENGTH "\n.SH ${section}\n" heading_length)
        math(EXPR at "${at} + ${heading_length} - 1")
        set(heading "\n")
        string(APPEND body "\n.PP")
    endif()
    string(SUBSTRING "${page}" 0 ${at} before)
    string(SUBSTRING "${page}" ${at} -1 after)
    set(page "${before}${heading}${body}${after}" PARENT_SCOPE)
endfunction()
move_to_section(Dateien DATEIEN)
move_to_section(Umgebung UMGEBUNG)

foreach(heading IN ITEMS "NAME;BEZEICHNUNG" "OPTIONS;OPTIONEN" "\"SEE ALSO\";\"SIEHE AUCH\"")
    list(GET heading 0 english)
    list(GET heading 1 german)
    string(REPLACE "\n.SH ${english}\n" "\n.SH ${german}\n" page "${page}")
endforeach()

file(WRITE ${OUTPUT} "${page}")
execute_process(COMMAND ${GZIP} -9 -n -f -k ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${OUTPUT}")
endif()
