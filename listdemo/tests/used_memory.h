// Memory as it comes back from the allocator after an earlier use: not zeroed.
#pragma once

namespace listdemo {

// While set, every malloc of the test binary hands out memory filled with old bytes.
extern bool mallocGivesUsedMemory;

// Sets it for as long as it lives.
class UsedMemory {
  public:
    UsedMemory() { mallocGivesUsedMemory = true; }
    ~UsedMemory() { mallocGivesUsedMemory = false; }
    UsedMemory(const UsedMemory&) = delete;
    UsedMemory& operator=(const UsedMemory&) = delete;
};

} // namespace listdemo
