// The maze file reader's memory: a file of any length costs no more than the largest maze.
// Every allocation of this binary can be refused (common/testing/failing_new.cpp).
#include "common/testing/failing_allocation.h"
#include "common/testing/scratch.h"
#include "labyrinthdatei.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <new>
#include <string>

bool probeAllocation() {
    try {
        std::string probe(100, 'x');
    } catch (const std::bad_alloc&) {
        return true;
    }
    return false;
}

namespace {

class LeseLabyrinthDateiSpeicher : public AllocationFailureTest {};

// A megabyte of empty lines after the maze, which are ignored, are read without a single
// allocation: no line is kept.
TEST_F(LeseLabyrinthDateiSpeicher, ReadsAnyNumberOfEmptyLinesAtTheEndWithoutAllocating) {
    ScratchFile datei("0101\n0011\n" + std::string(1000000, '\n'));
    maze::gitter lab{};
    std::int32_t n = 0;
    std::int32_t m = 0;
    std::string grund = "nicht gelesen";
    {
        FailingAllocations keine(0, INT_MAX);
        grund = maze::leseLabyrinthDatei(datei, lab, n, m);
    }
    EXPECT_EQ(grund, "");
    EXPECT_EQ(n, 4);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(lab[1][2], 1);
}

} // namespace
