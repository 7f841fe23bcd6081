// Feeds arbitrary bytes to the pattern reader as a file and checks that it fills
// exactly its own values, each the bipolar form of some number, and nothing beyond.
#include "muster.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::tmpfile();
    if (file == nullptr) {
        return 0;
    }
    std::fwrite(data, 1, size, file);
    std::rewind(file);

    constexpr int cells = 16;
    assocmem::muster first(cells);
    assocmem::muster second(cells);
    first.set(file);
    second.set(file);
    std::fclose(file);

    for (const assocmem::muster* pattern : {&first, &second}) {
        if (pattern->size() != cells) {
            std::abort();
        }
        for (int i = 0; i < cells; ++i) {
            // Every stored value is 2x - 1 for some 32-bit x: always odd.
            if (pattern->value(i) % 2 == 0) {
                std::abort();
            }
        }
    }
    return 0;
}
