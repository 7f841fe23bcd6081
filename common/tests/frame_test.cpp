// A picture built in memory, and the text that puts it on a terminal: whole the first
// time, afterwards only what changed.
#include "common/console/frame.h"
#include "common/testing/screen_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds small frames and checks both what a frame stores and what frameText writes to bring a
// terminal from one picture to the next. Where the resulting screen matters, the text is fed to a
// ScreenModel that plays the terminal; where the amount sent or the place of a colour change
// matters, the exact bytes are compared. A null predecessor stands for the first picture.
console::frame picture(const std::vector<std::string>& lines) {
    console::frame f;
    for (const std::string& line : lines) {
        f.put(line);
        f.endLine();
    }
    return f;
}

// What a terminal shows after the texts of the frames, one after the other.
std::vector<std::string> shown(const std::vector<console::frame>& frames, bool colors = true) {
    // One model takes the texts of all frames, so remains of an earlier picture show up unless a
    // later text erases them.
    ScreenModel screen(40, 10);
    const console::frame* before = nullptr;
    for (const console::frame& f : frames) {
        screen.feed(console::frameText(f, before, colors));
        // Points into `frames`, which outlives the loop; iterating over copies would leave this
        // dangling.
        before = &f;
    }
    return screen.lines();
}

TEST(Frame, KeepsEachCharacterWithTheColourItWasPutIn) {
    console::frame f;
    f.put("a");
    f.color(0x0C);
    f.put("bc");
    f.color(console::normalAttribute);
    f.endLine();
    f.endLine();
    // This third row is never ended, yet rows() counts it, and column() gives the position in it,
    // while columns() gives the widest row.
    f.blanks(2);
    ASSERT_EQ(f.rows(), 3);
    EXPECT_EQ(f.text(0), "abc");
    EXPECT_EQ(f.lines()[0].colors,
              (std::vector<console::attribute>{console::normalAttribute, 0x0C, 0x0C}));
    EXPECT_EQ(f.text(1), "");
    EXPECT_EQ(f.text(2), "  ");
    EXPECT_EQ(f.columns(), 3);
    EXPECT_EQ(f.column(), 2);
}

TEST(FrameText, DrawsTheFirstPictureWholeOnAnEmptiedScreen) {
    ScreenModel screen(40, 10);
    screen.feed("alter Text\r\nnoch mehr");
    screen.feed(console::frameText(picture({"eins", "zwei"}), nullptr, true));
    EXPECT_EQ(screen.lines(), (std::vector<std::string>{"eins", "zwei"}));
}

TEST(FrameText, SendsOnlyTheLinesThatChanged) {
    const console::frame first = picture({"eins", "zwei", "drei"});
    const console::frame second = picture({"eins", "ZWEI", "drei"});
    const std::string text = console::frameText(second, &first, true);
    EXPECT_EQ(text, "\x1b[2HZWEI\x1b[K");
    EXPECT_EQ(shown({first, second}), (std::vector<std::string>{"eins", "ZWEI", "drei"}));
    EXPECT_EQ(console::frameText(second, &second, true), "");
}

TEST(FrameText, ErasesWhatALongerPictureBeforeLeft) {
    EXPECT_EQ(shown({picture({"eins lang", "zwei", "drei"}), picture({"eins"})}),
              (std::vector<std::string>{"eins"}));
}

TEST(FrameText, ColoursChangeOnlyWhereTheColourDoesAndEndInTheNormalOne) {
    console::frame f;
    f.color(0xE0);
    f.put(">D");
    f.color(console::normalAttribute);
    f.put(" 1");
    f.color(0x0C);
    f.put(" D");
    f.endLine();
    // The reset precedes the final erase, since many terminals fill erased cells with the current
    // background.
    EXPECT_EQ(console::frameText(f, nullptr, true),
              "\x1b[0m\x1b[2J\x1b[1H\x1b[30;103m>D\x1b[0m 1\x1b[91;40m D\x1b[0m\x1b[K");
    EXPECT_EQ(console::frameText(f, nullptr, false), "\x1b[0m\x1b[2J\x1b[1H>D 1 D\x1b[K");
}

} // namespace
