# The web build: the programs compiled to WebAssembly with emscripten (Debian's package
# emscripten), for the page in web/. Emscripten's own toolchain file does the work; it is
# found beside em++ on the PATH, wherever that emscripten is installed.
find_program(EMSCRIPTEN_CONFIG em-config REQUIRED)
execute_process(COMMAND ${EMSCRIPTEN_CONFIG} EMSCRIPTEN_ROOT
                OUTPUT_VARIABLE emscripten_root OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
include(${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)

# The series end a run that takes too long by an exception, and the classes of assocmem and
# setdemo catch a failed allocation: exceptions must be caught, which emscripten leaves off
# by default.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
