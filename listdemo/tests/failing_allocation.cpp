// The malloc of this test binary, refused on request through the test kit.
#include "common/testing/failing_allocation.h"

#include <cstddef>

// Every malloc of this binary comes here (linked with --wrap=malloc), so a test can make
// allocations fail as when the memory is used up.
extern "C" void* __real_malloc(std::size_t size);
extern "C" void* __wrap_malloc(std::size_t size) {
    if (allocationRefused()) {
        return nullptr;
    }
    return __real_malloc(size);
}
