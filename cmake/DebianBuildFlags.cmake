# The compiler and linker flags Debian builds its packages with, as dpkg-buildflags gives
# them, hardening included: stack protector, fortified functions, format checks, full RELRO
# and immediate binding. Included by the top-level CMakeLists.txt when DEBIAN_BUILD_FLAGS
# is on (the release preset), before any target is made.
#
# The build type's own flags (-O3 for Release) come after these and win where they differ.
# dpkg-buildflags runs in the source folder, so that its -ffile-prefix-map takes that
# folder's path out of the programs; it leaves that flag out for a path with a blank.

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    message(FATAL_ERROR "DEBIAN_BUILD_FLAGS needs dpkg-buildflags (sudo apt-get install dpkg-dev)")
endif()

function(debian_build_flags kind result)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=$ENV{DEB_BUILD_MAINT_OPTIONS} hardening=+all"
                ${DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    set(${result} "${flags}" PARENT_SCOPE)
endfunction()

debian_build_flags(CPPFLAGS preprocessor_flags)
debian_build_flags(CXXFLAGS compiler_flags)
debian_build_flags(LDFLAGS linker_flags)
string(APPEND CMAKE_CXX_FLAGS " ${preprocessor_flags} ${compiler_flags}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${linker_flags}")
message(STATUS "Debian build flags: ${preprocessor_flags} ${compiler_flags}; linker: ${linker_flags}")
