// What the console layer does the same way on every platform.
#include "common/console/console.h"
#include "common/console/terminal_mode.h"
#include "common/testing/capture.h"
#include "common/testing/environment.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

namespace {

struct SequenceCase {
    unsigned attribute;
    const char* sequence;
};

// Names the case by its attribute in hex, so test names stay the same from build to build.
void PrintTo(const SequenceCase& c, std::ostream* os) {
    char name[16];
    std::snprintf(name, sizeof name, "Attribute%03X", c.attribute);
    *os << name;
}

class ColorSequence : public testing::TestWithParam<SequenceCase> {};

TEST_P(ColorSequence, MapsForegroundAndBackgroundBits) {
    EXPECT_EQ(console::colorSequence(GetParam().attribute), GetParam().sequence);
}

INSTANTIATE_TEST_SUITE_P(
    Attributes, ColorSequence,
    testing::Values(SequenceCase{0x07, "\x1b[0m"},      // normal: the terminal's own colours
                    SequenceCase{0x88, "\x1b[90;100m"}, // dark grey block
                    SequenceCase{0xFF, "\x1b[97;107m"}, // bright white block
                    SequenceCase{0x0C, "\x1b[91;40m"},  // light red on black
                    SequenceCase{0x77, "\x1b[37;47m"},  // light grey block
                    SequenceCase{0xFC, "\x1b[91;107m"}, // light red on bright white
                    SequenceCase{0x00, "\x1b[30;40m"},  // black on black
                    SequenceCase{0x01, "\x1b[34;40m"},  // blue
                    SequenceCase{0x02, "\x1b[32;40m"},  // green
                    SequenceCase{0x04, "\x1b[31;40m"},  // red
                    SequenceCase{0x1E, "\x1b[93;44m"},  // yellow on blue
                    SequenceCase{0x60, "\x1b[30;43m"},  // black on dark yellow
                    SequenceCase{0x0F, "\x1b[97;40m"},  // bright white on black
                    SequenceCase{0x107, "\x1b[0m"}),    // bits above the low byte are ignored
    testing::PrintToStringParamName());

class Setcolor : public testing::Test {
  protected:
    void SetUp() override {
        clearEnvironment("NO_COLOR");
        clearEnvironment("CLICOLOR_FORCE");
    }
    void TearDown() override { SetUp(); }

    // What setcolor(0x88), a text and setcolor(7) write, with standard output captured in a file.
    static std::string colouredText() {
        return printedBy([] {
            console::setcolor(0x88);
            std::fputs(" 1", stdout);
            console::setcolor(7);
        });
    }
};

TEST_F(Setcolor, ForcedColourWrapsExactlyTheTextBetweenTheCalls) {
    setEnvironment("CLICOLOR_FORCE", "1");
    EXPECT_EQ(colouredText(), "\x1b[90;100m 1\x1b[0m");
}

TEST_F(Setcolor, RedirectedOutputHoldsOnlyThePlainText) {
    EXPECT_EQ(colouredText(), " 1");
}

TEST_F(Setcolor, ForceValueZeroDoesNotForce) {
    setEnvironment("CLICOLOR_FORCE", "0");
    EXPECT_EQ(colouredText(), " 1");
}

TEST_F(Setcolor, NoColorWinsOverForce) {
    setEnvironment("CLICOLOR_FORCE", "1");
    setEnvironment("NO_COLOR", "1");
    EXPECT_EQ(colouredText(), " 1");
}

// A redirected standard input has no keys to press: the wait takes its next character.
class KeyWaitOnRedirectedInput : public InScratchDirectory {
  protected:
    void feed(const std::string& bytes) {
        write("input", bytes);
        ASSERT_NE(std::freopen("input", "r", stdin), nullptr);
    }
    // The file is let go before its folder is removed, which Windows refuses while it is open.
    void TearDown() override {
#ifdef _WIN32
        std::freopen("NUL", "r", stdin);
#else
        std::freopen("/dev/null", "r", stdin);
#endif
    }
};

TEST_F(KeyWaitOnRedirectedInput, TakesOneCharacterAndLeavesTheRest) {
    feed("xy\n");
    EXPECT_EQ(console::getKey(), 'x');
    EXPECT_EQ(std::getchar(), 'y');
}

TEST_F(KeyWaitOnRedirectedInput, ReturnsEofAtTheEndOfInput) {
    feed("");
    EXPECT_EQ(console::getKey(), EOF);
}

TEST_F(KeyWaitOnRedirectedInput, PauseShowsItsPromptTakesOneKeyAndEndsTheLine) {
    feed("kz");
    EXPECT_EQ(printedBy([] { console::pauseForKey(); }),
              "Druecken Sie eine beliebige Taste . . . \n");
    EXPECT_EQ(std::getchar(), 'z');
}

// Typed-ahead input is dropped only at a terminal; a file or a pipe is read as it is.
TEST_F(KeyWaitOnRedirectedInput, InAQuietStretchStillTakesTheNextCharacter) {
    feed("ab");
    EXPECT_FALSE(console::enterTerminalMode(console::terminalMode::quiet));
    EXPECT_EQ(console::getKey(), 'a');
    console::leaveTerminalMode();
    EXPECT_EQ(std::getchar(), 'b');
}

} // namespace
