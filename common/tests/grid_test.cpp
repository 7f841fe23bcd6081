// The framed grid of queens and maze: the frame as their drawings print it, and the
// watched picture's size, layout and pseudo-code.
#include "common/grid/border.h"
#include "common/grid/picture.h"
#include "common/testing/capture.h"
#include "common/testing/environment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Checks the framed board in two forms: printed straight to standard output, and drawn into a
// console::frame by grid::drawPicture. The print tests capture the output and compare its bytes,
// without colour and with colour forced through the environment. The picture tests cover the sizes
// of both layouts, the choice between them by the room given, and the colour stored with each
// character.
class BoardFrame : public testing::Test {
  protected:
    void SetUp() override {
        // Either variable inherited from the caller would change the bytes: a forced colour adds
        // sequences to the plain cases, and NO_COLOR removes them from the coloured one.
        clearEnvironment("NO_COLOR");
        clearEnvironment("CLICOLOR_FORCE");
    }
    void TearDown() override { SetUp(); }

    // A board of `rows` empty row lines in its frame, as standard output receives it.
    static std::string framed(std::int32_t columns, std::int32_t cellWidth, std::int32_t rows) {
        return printedBy([&] {
            // The last argument is what follows the border: one line end here, a blank line as
            // well after the bottom one.
            printBorder(columns, cellWidth, "\n");
            for (std::int32_t i = 0; i < rows; ++i) {
                printRowStart();
                printRowEnd();
            }
            printBorder(columns, cellWidth, "\n\n");
        });
    }
};

TEST_F(BoardFrame, BorderHasCellWidthDashesPerColumn) {
    // Three columns of width 2 give 6 dashes. The side bars touch because no cells are printed
    // between them.
    EXPECT_EQ(framed(3, 2, 1), "\t\t+------+\n\t\t||\n\t\t+------+\n\n");
    EXPECT_EQ(framed(3, 1, 1), "\t\t+---+\n\t\t||\n\t\t+---+\n\n");
}

TEST_F(BoardFrame, NoColumnsGiveCornersOnly) {
    EXPECT_EQ(framed(0, 2, 2), "\t\t++\n\t\t||\n\t\t||\n\t\t++\n\n");
}

TEST_F(BoardFrame, OnlyTheFramePiecesAreDarkGrey) {
    setEnvironment("CLICOLOR_FORCE", "1");
    const std::string grey = "\x1b[90;100m";
    const std::string normal = "\x1b[0m";
    // Each piece is coloured and reset by itself, so tabs and line ends stay outside the grey, and
    // the two bars of an empty row carry a sequence pair each.
    EXPECT_EQ(framed(1, 1, 1), "\t\t" + grey + "+-+" + normal + "\n" +                         //
                                   "\t\t" + grey + "|" + normal + grey + "|" + normal + "\n" + //
                                   "\t\t" + grey + "+-+" + normal + "\n\n");
}

// `daneben` is the size expected with the panel beside the grid, `darunter` with it underneath, in
// the order pictureSizes returns them.
struct Bild {
    const char* name;
    grid::layout anordnung;
    console::windowSize daneben;
    console::windowSize darunter;
};

void PrintTo(const Bild& b, std::ostream* os) {
    *os << b.name;
}

class GridPictureSize : public testing::TestWithParam<Bild> {};

// Beside: the framed grid, two columns, the panel; under: the wider of the two, and a
// line between them.
TEST_P(GridPictureSize, IsTheFramedGridWithThePanelBesideItOrUnderIt) {
    const Bild& b = GetParam();
    const std::vector<console::windowSize> sizes = grid::pictureSizes(b.anordnung);
    ASSERT_EQ(sizes.size(), 2U);
    EXPECT_EQ(sizes[0].columns, b.daneben.columns);
    EXPECT_EQ(sizes[0].rows, b.daneben.rows);
    EXPECT_EQ(sizes[1].columns, b.darunter.columns);
    EXPECT_EQ(sizes[1].rows, b.darunter.rows);
}

// A layout lists columns, rows, cell width and panel size. For {5, 20, 1, {10, 3}} the framed grid
// is 2 + 5 + 2 = 9 wide, indent included, and 22 high. Beside: 9 + 2 + 10 = 21 by 22; under: 10 by
// 22 + 1 + 3 = 26.
INSTANTIATE_TEST_SUITE_P(
    Pictures, GridPictureSize,
    testing::Values(Bild{"FourByFourTwoWide", {4, 4, 2, {48, 12}}, {62, 12}, {48, 19}},
                    Bild{"ThreeByThreeOneWide", {3, 3, 1, {50, 12}}, {59, 12}, {50, 18}},
                    Bild{"TallerThanThePanel", {5, 20, 1, {10, 3}}, {21, 22}, {10, 26}}),
    testing::PrintToStringParamName());

// A 2 x 2 grid and a panel of two lines, drawn into `room`.
std::vector<std::string> drawn(console::windowSize room) {
    console::frame out;
    grid::drawPicture(out, {2, 2, 1, {6, 2}}, room, {"Zeile1", "Zeile2"},
                      [](console::frame& f, int row) { f.put(row == 0 ? "ab" : "cd"); });
    std::vector<std::string> lines;
    for (int row = 0; row < out.rows(); ++row) {
        lines.push_back(out.text(row));
    }
    return lines;
}

TEST(GridPicture, PutsThePanelBesideTheGridWhereTheWindowIsWideEnough) {
    // 2 indent, 4 frame, 2 gap and 6 panel columns make exactly 14. Rows below the panel's last
    // line end at the frame, without trailing blanks.
    EXPECT_EQ(drawn({14, 4}),
              (std::vector<std::string>{"  +--+  Zeile1", "  |ab|  Zeile2", "  |cd|", "  +--+"}));
}

TEST(GridPicture, PutsThePanelUnderTheGridWhereTheWindowIsNarrower) {
    // One column short of 14, so the panel moves below: 4 + 1 + 2 rows fill the 7.
    EXPECT_EQ(drawn({13, 7}), (std::vector<std::string>{"  +--+", "  |ab|", "  |cd|", "  +--+", "",
                                                        "  Zeile1", "  Zeile2"}));
}

TEST(GridPicture, DrawsTheFrameInItsColourAndTheCellsInTheirOwn) {
    console::frame out;
    // Even a room of 0 by 0 gets a picture, and the empty panel adds no rows.
    grid::drawPicture(out, {1, 1, 1, {0, 0}}, {0, 0}, {}, [](console::frame& f, int) {
        f.color(0x0C);
        f.put("D");
        f.color(console::normalAttribute);
    });
    ASSERT_EQ(out.rows(), 3);
    const console::frame::line& row = out.lines()[1];
    EXPECT_EQ(row.text, "  |D|");
    // The callback ends in the normal colour, so the closing bar is grey only if drawPicture sets
    // the frame colour again after the cells.
    EXPECT_EQ(row.colors,
              (std::vector<console::attribute>{console::normalAttribute, console::normalAttribute,
                                               grid::frameColor, 0x0C, grid::frameColor}));
}

TEST(GridPicture, DrawsThePanelBesideTheFramesEdgesInTheNormalColour) {
    console::frame out;
    // Four panel lines match the height of the framed grid, so the border rows have text beside
    // them too.
    grid::drawPicture(out, {2, 2, 1, {6, 4}}, {14, 4}, {"Zeile1", "Zeile2", "Zeile3", "Zeile4"},
                      [](console::frame& f, int) { f.put("ab"); });
    ASSERT_EQ(out.rows(), 4);
    for (int row = 0; row < out.rows(); ++row) {
        const console::frame::line& line = out.lines()[static_cast<std::size_t>(row)];
        // Must stop the test on failure: substr(8) and the colour indexes below rely on this
        // length.
        ASSERT_EQ(line.text.size(), 14U) << line.text;
        ASSERT_EQ(line.text.substr(8), "Zeile" + std::to_string(row + 1));
        // Starts at the gap in columns 6 and 7, where a frame colour left switched on would show
        // first.
        for (std::size_t i = 6; i < 14; ++i) {
            EXPECT_EQ(line.colors[i], console::normalAttribute) << line.text << ", column " << i;
        }
    }
}

} // namespace
