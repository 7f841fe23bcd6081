// The test kit itself: scratch files and folders, the count of refused allocations, and what
// a unit prints.
#include "common/testing/capture.h"
#include "common/testing/failing_allocation.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(ScratchFile, HoldsExactlyTheGivenBytesFromItsStart) {
    // The length has to be given because the literal holds a zero byte after "1\r\n"; without it
    // the string would end there with 3 bytes instead of 9.
    const std::string bytes("1\r\n\0\x1a\xff 2\n", 9);
    ScratchFile file(bytes);
    ASSERT_NE(file.get(), nullptr);
    EXPECT_EQ(file.rest(), bytes);
}

TEST(ScratchFile, TextModeReadsLineEndsAsThePlatformDoes) {
    ScratchFile file("1\r\n2\n", FileMode::text);
    // Only text mode on Windows turns \r\n into \n while reading; a POSIX stream hands the \r
    // through.
    ASSERT_NE(file.get(), nullptr);
#ifdef _WIN32
    EXPECT_EQ(file.rest(), "1\n2\n");
#else
    EXPECT_EQ(file.rest(), "1\r\n2\n");
#endif
}

TEST(ScratchFile, WhatIsWrittenCanBeReadBack) {
    ScratchFile file("", FileMode::text);
    ASSERT_NE(file.get(), nullptr);
    std::fputs("10000\n\n7\n", file);
    // C requires a repositioning call between writing and reading on the same stream; this one
    // also goes back to the first byte.
    std::rewind(file);
    EXPECT_EQ(file.rest(), "10000\n\n7\n");
}

TEST(ScratchDirectory, IsAFreshEmptyWorkingDirectoryOfItsOwn) {
    const std::filesystem::path home = std::filesystem::current_path();
    ScratchDirectory one;
    ScratchDirectory two;
    EXPECT_NE(one.path(), two.path());
    EXPECT_TRUE(std::filesystem::is_empty(two.path()));
    // equivalent() compares the directories themselves, not their spelling, so a symbolic link in
    // the temporary path does no harm. The directory made last is the current one.
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), two.path()));
    EXPECT_NE(one.path(), home);
}

TEST(ScratchDirectory, WritesAndReadsFilesByName) {
    ScratchDirectory scratch;
    scratch.write("muster", "1 0\r\n");
    EXPECT_EQ(scratch.read("muster"), "1 0\r\n");
    // A missing file reads as empty text, so read() alone can't tell it from an empty file.
    EXPECT_EQ(scratch.read("missing"), "");
}

TEST(ScratchDirectory, IsRemovedWithAllItsContentAndTheWorkingDirectoryRestored) {
    const std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::path path;
    {
        ScratchDirectory scratch;
        path = scratch.path();
        scratch.write("tosort.txt", "3\n");
        // A filled subfolder makes sure that the removal has to be recursive.
        std::filesystem::create_directory(path / "inner");
        scratch.write("inner/sorted.txt", "1\n");
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::current_path(), home);
}

// The order of answers the replacement gets, one per allocation.
std::vector<bool> answers(int allocations) {
    std::vector<bool> refused;
    for (int i = 0; i < allocations; ++i) {
        refused.push_back(allocationRefused());
    }
    return refused;
}

TEST(FailingAllocations, RefusesTheOnesAfterThePassingOnesAndThenNoMore) {
    // Two pass, then two are refused: calls 1 and 2 get false, 3 and 4 true, 5 and 6 false again.
    FailingAllocations guard(2, 2);
    EXPECT_EQ(answers(6), (std::vector<bool>{false, false, true, true, false, false}));
    EXPECT_EQ(guard.refused(), 2);
}

TEST(FailingAllocations, RefusesNothingOnceTheGuardIsGone) {
    {
        // Three refusals are still due when the guard goes, as many as the calls made after it.
        FailingAllocations guard(1, 3);
        EXPECT_EQ(answers(1), std::vector<bool>{false});
    }
    EXPECT_EQ(answers(3), (std::vector<bool>{false, false, false}));
}

TEST(FailingAllocations, EachGuardCountsItsOwnRefusals) {
    {
        FailingAllocations first(0, 1);
        answers(1);
    }
    FailingAllocations second(0, 1);
    EXPECT_EQ(second.refused(), 0);
    answers(1);
    EXPECT_EQ(second.refused(), 1);
}

TEST(StreamCapture, EachHelperTakesOnlyItsOwnStreamAndTheyNest) {
    std::string out;
    const std::string err = errorsPrintedBy([&] {
        out = printedBy([] {
            std::fputs("Ausgabe", stdout);
            std::fputs("Fehler", stderr);
            // Writing to stdout again after stderr shows that the inner capture still holds its
            // stream.
            std::fputs(" und mehr\n", stdout);
        });
    });
    EXPECT_EQ(out, "Ausgabe und mehr\n");
    EXPECT_EQ(err, "Fehler");
}

} // namespace
