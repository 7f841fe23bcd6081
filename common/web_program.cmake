# How every program of the web build is linked (included by common/CMakeLists.txt): a
# factory function (algodemosProgram) that the page's worker or node calls for each run, with
# the terminal's JavaScript half built in. A read of the terminal suspends the program until
# the page delivers keys (Asyncify), so the programs' own code stays as it is.
#
# The stack of a suspended program is saved on the heap: the sorters' recursion nests 10000
# levels deep while their bars wait for a key. The stack itself is that of Linux, 8 MB.
target_link_options(common INTERFACE
    -sMODULARIZE=1 -sEXPORT_NAME=algodemosProgram -sENVIRONMENT=worker,node
    -sASYNCIFY=1 -sASYNCIFY_IMPORTS=wasi_snapshot_preview1.fd_read
    -sASYNCIFY_STACK_SIZE=4194304 -sTOTAL_STACK=8388608 -sALLOW_MEMORY_GROWTH=1
    -sEXIT_RUNTIME=1 -sINVOKE_RUN=0
    -sEXPORTED_FUNCTIONS=_main,_malloc,_exit
    -sEXPORTED_RUNTIME_METHODS=FS,ENV,ccall,stringToUTF8,lengthBytesUTF8
    --pre-js ${CMAKE_CURRENT_LIST_DIR}/console/terminal_web.js)
set_property(TARGET common APPEND PROPERTY INTERFACE_LINK_DEPENDS
             ${CMAKE_CURRENT_LIST_DIR}/console/terminal_web.js)

# Asyncify cannot tell that printing never reads the keyboard (stdio writes through a function
# pointer), so it would make every search that shows a progress line suspendable, and twice
# as slow. In the programs whose algorithms run through watch::run, code that never waits for
# a key is left as compiled: the plain run (its empty observer keinBeobachter) and the run
# whose observer only counts (an observer template given watch::run<...> and watched =
# false). Called for those programs by web/CMakeLists.txt. The patterns read the names as
# text, so a template whose last argument is a `false` of its own after a watched observer
# (wegSucher<wegBeobachter<watch::run<...>, true>, false>) would match too and lose its
# waits: such a flag goes before the observer.
set(never_suspended ${CMAKE_CURRENT_BINARY_DIR}/never_suspended.txt)
file(WRITE ${never_suspended} "*keinBeobachter*\n*<watch::run<*>, false>*\n")
set_property(GLOBAL PROPERTY ALGODEMOS_NEVER_SUSPENDED ${never_suspended})
function(leave_unwatched_runs_unsuspended)
    get_property(never_suspended GLOBAL PROPERTY ALGODEMOS_NEVER_SUSPENDED)
    foreach(program IN LISTS ARGN)
        target_link_options(${program} PRIVATE -sASYNCIFY_REMOVE=@${never_suspended})
    endforeach()
endfunction()
