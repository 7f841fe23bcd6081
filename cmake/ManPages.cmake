# German manual pages, made at build time from each program's --hilfe and --version
# (help2man runs the programs, so only in a native build). The program pages are named
# algodemos-<program>(1), like the launcher's subcommands, so that no page takes a generic
# name such as maze(1) from another package.

# GZIP: found (required) by Packaging.cmake, which includes this file.
find_program(HELP2MAN help2man)
if(NOT HELP2MAN)
    message(STATUS "help2man not found: no manual pages (sudo apt-get install help2man)")
    return()
endif()

set(man_dir ${CMAKE_BINARY_DIR}/man)
set(man_pages "")

# One page: <page>.1 and <page>.1.gz in build/<preset>/man, from <executable> and the include
# file packaging/man/<include>.h2m.
function(add_man_page page command executable include depends)
    set(source ${PROJECT_SOURCE_DIR}/packaging/man/${include}.h2m)
    add_custom_command(
        OUTPUT ${man_dir}/${page}.1 ${man_dir}/${page}.1.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}
        COMMAND ${CMAKE_COMMAND} -DHELP2MAN=${HELP2MAN} -DGZIP=${GZIP} -DPROGRAM=${executable}
                -DPAGE=${page} "-DCOMMAND=${command}" -DINCLUDE=${source}
                -DVERSION=${PROJECT_VERSION} -DOUTPUT=${man_dir}/${page}.1
                -P ${PROJECT_SOURCE_DIR}/cmake/MakeManPage.cmake
        DEPENDS ${depends} ${source} ${PROJECT_SOURCE_DIR}/cmake/MakeManPage.cmake
        COMMENT "Manual page ${page}(1)"
        VERBATIM)
    set(man_pages ${man_pages} ${page} PARENT_SCOPE)
endfunction()

add_man_page(algodemos algodemos ${CMAKE_BINARY_DIR}/bin/algodemos algodemos
             ${CMAKE_BINARY_DIR}/bin/algodemos)
foreach(program IN LISTS ALGODEMOS_PROGRAMS)
    add_man_page(algodemos-${program} "algodemos ${program}" $<TARGET_FILE:${program}> ${program}
                 ${program})
endforeach()

list(TRANSFORM man_pages PREPEND ${man_dir}/ OUTPUT_VARIABLE page_files)
list(TRANSFORM page_files APPEND .1.gz)
add_custom_target(man_pages ALL DEPENDS ${page_files})
install(FILES ${page_files} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Each page must render without a warning, as man -l shows it.
if(BUILD_TESTING)
    find_program(MANDOC mandoc)
    find_program(GROFF groff)
    foreach(page IN LISTS man_pages)
        if(MANDOC)
            add_test(NAME manpage.${page}.mandoc
                     COMMAND ${CMAKE_COMMAND} -DMANDOC=${MANDOC} -DPAGE=${man_dir}/${page}.1 -P ${PROJECT_SOURCE_DIR}/cmake/LintManPage.cmake)
        endif()
        if(GROFF)
            add_test(NAME manpage.${page}.groff
                     COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF} -DPAGE=${man_dir}/${page}.1 -P ${PROJECT_SOURCE_DIR}/cmake/LintManPage.cmake)
        endif()
    endforeach()
    # The pages of the programs with pictures list the keys, each in a paragraph of its own.
    if(GROFF)
        foreach(program queens maze sorttimer sortcounter)
            add_test(NAME manpage.algodemos-${program}.keys
                     COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF}
                             -DPAGE=${man_dir}/algodemos-${program}.1
                             -DPROGRAM=$<TARGET_FILE:${program}>
                             -P ${PROJECT_SOURCE_DIR}/cmake/CheckManPageKeys.cmake)
        endforeach()
    endif()
    if(NOT MANDOC AND NOT GROFF)
        message(STATUS "Neither mandoc nor groff found: manual pages are not checked")
    endif()
endif()
