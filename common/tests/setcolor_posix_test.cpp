// Colours as terminal control sequences: how the console layer writes them on POSIX.
#include "console.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

class SetcolorTest : public testing::Test {
  protected:
    void SetUp() override {
        unsetenv("NO_COLOR");
        unsetenv("CLICOLOR_FORCE");
    }
    void TearDown() override { SetUp(); }

    // What setcolor(0x88), a text and setcolor(7) write, with standard output captured in a file.
    static std::string colouredText() {
        testing::internal::CaptureStdout();
        setcolor(0x88);
        std::fputs(" 1", stdout);
        setcolor(7);
        std::fflush(stdout);
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(SetcolorTest, ForcedColourWrapsExactlyTheTextBetweenTheCalls) {
    setenv("CLICOLOR_FORCE", "1", 1);
    EXPECT_EQ(colouredText(), "\x1b[90;100m 1\x1b[0m");
}

TEST_F(SetcolorTest, RedirectedOutputHoldsOnlyThePlainText) {
    EXPECT_EQ(colouredText(), " 1");
}

TEST_F(SetcolorTest, ForceValueZeroDoesNotForce) {
    setenv("CLICOLOR_FORCE", "0", 1);
    EXPECT_EQ(colouredText(), " 1");
}

TEST_F(SetcolorTest, NoColorWinsOverForce) {
    setenv("CLICOLOR_FORCE", "1", 1);
    setenv("NO_COLOR", "1", 1);
    EXPECT_EQ(colouredText(), " 1");
}

TEST_F(SetcolorTest, EmptyNoColorIsIgnored) {
    setenv("CLICOLOR_FORCE", "1", 1);
    setenv("NO_COLOR", "", 1);
    EXPECT_EQ(colouredText(), "\x1b[90;100m 1\x1b[0m");
}

} // namespace
