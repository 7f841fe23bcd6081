// Feeds arbitrary bytes to the number-file reader as the sorters use it: a count, then
// values into an array. Aborts when a count leaves its bounds or when anything is stored
// past the values read, let alone past the array.
#include "numberfile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace sortbench;

namespace {

constexpr int untouched = 0x5A5A5A5A;
constexpr int guardEntries = 16;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Reads the data as a number file into an array of the given capacity, followed by guard
// entries that must keep their marker.
void readAsNumberFile(const std::uint8_t* data, std::size_t size, int capacity) {
    std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "r");
    check(file != nullptr);

    // Exactly the capacity plus the guard on the heap, so that AddressSanitizer also sees
    // a write that jumps the guard.
    std::vector<int> storage(static_cast<std::size_t>(capacity + guardEntries), untouched);
    int count = 0;
    const int countResult = readValue(file, &count);
    check(countResult == 1 || countResult == 0 || countResult == EOF);
    if (countResult != 1) {
        check(count == 0);
    }

    const int read = readValues(file, storage.data(), capacity);
    check(read >= 0 && read <= capacity);
    for (std::size_t i = static_cast<std::size_t>(read); i < storage.size(); ++i) {
        check(storage[i] == untouched);
    }

    const int used = usableCount(count, read);
    check(used >= 0 && used <= read);
    check(count < 0 || used == (count < read ? count : read));
    std::fclose(file);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        // fmemopen refuses an empty buffer; the empty file is a unit test.
        return 0;
    }
    // A small capacity is met by short inputs; the real one by longer ones.
    readAsNumberFile(data, size, 1 + data[0] % 4);
    readAsNumberFile(data, size, maxValues);
    return 0;
}
