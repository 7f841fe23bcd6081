// The frame that queens and maze draw around their boards.
#include "common/board.h"
#include "common/testing/environment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// Both colour variables are cleared before and after a test, so a colour forced in one test cannot
// reach the next.
class BoardFrame : public testing::Test {
  protected:
    void SetUp() override {
        clearEnvironment("NO_COLOR");
        clearEnvironment("CLICOLOR_FORCE");
    }
    void TearDown() override { SetUp(); }

    // A board of `rows` empty row lines in its frame, as standard output receives it.
    static std::string framed(std::int32_t columns, std::int32_t cellWidth, std::int32_t rows) {
        testing::internal::CaptureStdout();
        printBorder(columns, cellWidth, "\n");
        for (std::int32_t i = 0; i < rows; ++i) {
            printRowStart();
            printRowEnd();
        }
        printBorder(columns, cellWidth, "\n\n");
        // Text still held in the stdio buffer has to go out before the captured output is read.
        std::fflush(stdout);
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(BoardFrame, BorderHasCellWidthDashesPerColumn) {
    // Three columns of width 2 give 3 * 2 = 6 dashes, of width 1 only 3; the row has no cells, so
    // its two bars touch.
    EXPECT_EQ(framed(3, 2, 1), "\t\t+------+\n\t\t||\n\t\t+------+\n\n");
    EXPECT_EQ(framed(3, 1, 1), "\t\t+---+\n\t\t||\n\t\t+---+\n\n");
}

TEST_F(BoardFrame, NoColumnsGiveCornersOnly) {
    EXPECT_EQ(framed(0, 2, 2), "\t\t++\n\t\t||\n\t\t||\n\t\t++\n\n");
}

TEST_F(BoardFrame, OnlyTheFramePiecesAreDarkGrey) {
    // Captured output is not a terminal, so colour has to be forced. The tabs and line ends stay
    // outside the grey stretches.
    setEnvironment("CLICOLOR_FORCE", "1");
    const std::string grey = "\x1b[90;100m";
    const std::string normal = "\x1b[0m";
    EXPECT_EQ(framed(1, 1, 1), "\t\t" + grey + "+-+" + normal + "\n" +                         //
                                   "\t\t" + grey + "|" + normal + grey + "|" + normal + "\n" + //
                                   "\t\t" + grey + "+-+" + normal + "\n\n");
}

} // namespace
