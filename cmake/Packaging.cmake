# Install layout and packages, made with CPack from the same install rules:
#
#   Windows (windows preset):  cpack --preset windows   ->  algodemos-<version>-win64.zip
#       the programs, the sample files, LIESMICH.txt and LICENSE.txt side by side in one folder,
#       since the programs read their files from the folder they are started in.
#   web (web preset):          cpack --preset web       ->  algodemos-<version>-web.zip
#       the page in one folder (web/CMakeLists.txt installs it), the programs and samples in it
#   Linux (release preset):    cpack --preset deb       ->  algodemos_<version>_<arch>.deb
#       bin/algodemos           the launcher, the only name on the PATH
#       libexec/algodemos/      the eight programs, which only the launcher starts (generic
#                               names such as maze stay off the PATH)
#       share/algodemos/        the sample files, copied by the launcher into a working folder
#       share/man/man1/         algodemos.1 and algodemos-<program>.1
#       share/doc/algodemos/    copyright (the licence), changelog.gz and LIESMICH.md
#
# ALGODEMOS_PROGRAM_DIR is where each program's install rule puts it.

set(ALGODEMOS_PROGRAMS assocmem setdemo queens maze listdemo numgen sorttimer sortcounter)
set(ALGODEMOS_MAINTAINER "algodemos maintainers <maintainers@users.noreply.c-seed-6e62e35f.example>"
    CACHE STRING "Maintainer named in the Debian package")

# Directories made by the install get the usual modes, whatever the umask of the builder.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
    set(ALGODEMOS_PROGRAM_DIR .)
    set(ALGODEMOS_SAMPLE_DIR .)
else()
    set(ALGODEMOS_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/${PROJECT_NAME})
    set(ALGODEMOS_SAMPLE_DIR ${CMAKE_INSTALL_DATADIR}/${PROJECT_NAME})
endif()

# The page holds its samples in its own scripts, since a page opened from a folder may not read
# the files beside it.
if(NOT EMSCRIPTEN)
    install(DIRECTORY examples/ DESTINATION ${ALGODEMOS_SAMPLE_DIR})
endif()

if(WIN32)
    # Notepad and the console both want CR LF. The read-me is made from LIESMICH.md, for
    # Windows: without the parts on the checkout and the Debian package.
    add_custom_command(OUTPUT LIESMICH.txt
                       COMMAND ${CMAKE_COMMAND} -DINPUT=${CMAKE_CURRENT_SOURCE_DIR}/LIESMICH.md
                               -DOUTPUT=LIESMICH.txt -DVERSION=${PROJECT_VERSION}
                               -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/LiesmichText.cmake
                       DEPENDS LIESMICH.md cmake/LiesmichText.cmake
                       COMMENT "LIESMICH.txt from LIESMICH.md"
                       VERBATIM)
    add_custom_target(liesmich ALL DEPENDS LIESMICH.txt)
    configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/LIESMICH.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt
            DESTINATION .)
elseif(NOT EMSCRIPTEN)
    file(RELATIVE_PATH LAUNCHER_TO_PROGRAMS /${CMAKE_INSTALL_BINDIR} /${ALGODEMOS_PROGRAM_DIR})
    file(RELATIVE_PATH LAUNCHER_TO_SAMPLES /${CMAKE_INSTALL_BINDIR} /${ALGODEMOS_SAMPLE_DIR})
    configure_file(packaging/algodemos.in bin/algodemos @ONLY
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                    WORLD_READ WORLD_EXECUTE)
    install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/bin/algodemos DESTINATION ${CMAKE_INSTALL_BINDIR})

    set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})
    # The licence, and the German quick start for learners as it stands in the checkout.
    install(FILES packaging/copyright LIESMICH.md DESTINATION ${doc_dir})

    # Debian wants the changelog of the package, compressed, made here from CHANGELOG.md; its
    # newest entry must be this version, so that a release is never packaged without its entry.
    file(STRINGS CHANGELOG.md newest REGEX "^## " LIMIT_COUNT 1)
    if(NOT newest MATCHES "^## ${PROJECT_VERSION} ")
        message(FATAL_ERROR "CHANGELOG.md: the newest entry is not ${PROJECT_VERSION}: ${newest}")
    endif()
    find_program(GZIP gzip REQUIRED)
    set(debian_changelog ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog)
    add_custom_command(OUTPUT ${debian_changelog} ${debian_changelog}.gz
                       COMMAND ${CMAKE_COMMAND} -DINPUT=${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md
                               -DOUTPUT=${debian_changelog} -DPACKAGE=${PROJECT_NAME}
                               "-DMAINTAINER=${ALGODEMOS_MAINTAINER}"
                               -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/DebianChangelog.cmake
                       COMMAND ${GZIP} -9 -n -f -k ${debian_changelog}
                       DEPENDS CHANGELOG.md cmake/DebianChangelog.cmake
                       COMMENT "Debian changelog from CHANGELOG.md"
                       VERBATIM)
    add_custom_target(debian_changelog ALL DEPENDS ${debian_changelog}.gz)
    install(FILES ${debian_changelog}.gz DESTINATION ${doc_dir})
    install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
            RENAME ${PROJECT_NAME})
    include(cmake/ManPages.cmake)

    # The launcher as a user meets it, in an install of this build under a scratch prefix.
    if(BUILD_TESTING)
        set(launcher_prefix ${CMAKE_BINARY_DIR}/launcher-test)
        add_test(NAME launcher.install
                 COMMAND sh -c "rm -rf \"$1\" && \"$2\" --install \"$3\" --prefix \"$1\" >/dev/null"
                         sh ${launcher_prefix} ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
        set_tests_properties(launcher.install PROPERTIES FIXTURES_SETUP launcher)
        add_test(NAME launcher.behaviour
                 COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/packaging/tests/launcher-test ${launcher_prefix}
                         ${PROJECT_VERSION} ${CMAKE_CURRENT_SOURCE_DIR})
        set_tests_properties(launcher.behaviour PROPERTIES FIXTURES_REQUIRED launcher)
        # The German quick start beside the licence, as the package holds it.
        add_test(NAME package.liesmich
                 COMMAND ${CMAKE_COMMAND} -E compare_files ${CMAKE_CURRENT_SOURCE_DIR}/LIESMICH.md
                         ${launcher_prefix}/${doc_dir}/LIESMICH.md)
        set_tests_properties(package.liesmich PROPERTIES FIXTURES_REQUIRED launcher)

        # The licence of LICENSE in the package's copyright file, word for word.
        add_test(NAME package.copyright
                 COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/packaging/tests/copyright-test
                         ${CMAKE_CURRENT_SOURCE_DIR})
        # The zip's LIESMICH.txt made from LIESMICH.md, tested here too since the Windows build
        # that packs it is slow.
        add_test(NAME zip.liesmich
                 COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/packaging/tests/liesmich-test
                         ${CMAKE_CURRENT_SOURCE_DIR})
        # The Debian changelog made from CHANGELOG.md as Debian wants it.
        add_test(NAME package.changelog
                 COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/packaging/tests/changelog-test
                         ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
endif()

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "algodemos")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lehrprogramme zu klassischen Algorithmen fuer die Konsole")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_SOURCE_DIR}/packaging/description.txt)
set(CPACK_PACKAGE_CONTACT ${ALGODEMOS_MAINTAINER})
set(CPACK_STRIP_FILES ON)
if(NOT WIN32)
    # Debian's packages also leave out the compiler's notes (.comment, .note) that strip keeps.
    set(CPACK_ALGODEMOS_STRIP ${CMAKE_STRIP})
    set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/StripPackage.cmake)
endif()

if(WIN32)
    set(CPACK_GENERATOR ZIP)
elseif(EMSCRIPTEN)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_SYSTEM_NAME web)
else()
    set(CPACK_GENERATOR DEB)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ALGODEMOS_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
