# Fuzz targets (libFuzzer, clang only), built by the `fuzz` preset:
#
#   add_fuzz_target(<name> <source>... LIBRARIES <library>...)
#
# Each target is an executable that runs LLVMFuzzerTestOneInput on generated inputs:
#   build/fuzz/bin/<name> -max_total_time=60
option(FUZZ "Build the fuzz targets (needs clang)" OFF)

if(FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

function(add_fuzz_target name)
    if(NOT FUZZ)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 fuzz "" "" "LIBRARIES")
    add_executable(${name} ${fuzz_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${fuzz_LIBRARIES} algodemos_warnings)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
