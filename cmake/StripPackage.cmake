# Run by CPack before it packs (CPACK_PRE_BUILD_SCRIPTS): takes the sections that stripping
# keeps but a program does not need (the compiler's .comment and .note) out of every
# program in the package's tree, as Debian's own packages have them.
file(GLOB_RECURSE files LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS files)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46") # "\x7fELF"
        continue()
    endif()
    execute_process(COMMAND "${CPACK_ALGODEMOS_STRIP}" --remove-section=.comment
                            --remove-section=.note "${file}"
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
