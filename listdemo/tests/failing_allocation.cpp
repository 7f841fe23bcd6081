// The malloc of this test binary, refused on request through the test kit.
#include "common/testing/failing_allocation.h"
#include "used_memory.h"

#include <cstddef>
#include <cstring>

namespace listdemo {
bool mallocGivesUsedMemory = false;
} // namespace listdemo

// Every malloc of this binary comes here (linked with --wrap=malloc), so a test can make
// allocations fail as when the memory is used up, or get memory that is not zeroed.
extern "C" void* __real_malloc(std::size_t size);
extern "C" void* __wrap_malloc(std::size_t size) {
    if (allocationRefused()) {
        return nullptr;
    }
    void* block = __real_malloc(size);
    if (block != nullptr && listdemo::mallocGivesUsedMemory) {
        std::memset(block, 0xA5, size);
    }
    return block;
}
