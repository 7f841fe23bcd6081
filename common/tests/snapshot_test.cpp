// The picture of a step as an SVG file: its greys, its letters in their cells, the names it
// takes, and the picture as a real renderer (rsvg-convert) draws it, cell by cell against
// the console::frame the terminal shows.
#include "common/watch/snapshot.h"

#include "common/output_file.h"
#include "common/testing/rendered_svg.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

// A little of everything a picture has: the terminal's own colours, a queen on black, the
// step on yellow, a wall, free cells drawn white on white, blanks and a mark of the code.
console::frame beispiel() {
    console::frame f;
    f.put("Schritt 3");
    f.endLine();
    f.color(0x0C);
    f.put(" D");
    f.color(0xE0);
    f.put(">1");
    f.color(0x77);
    f.put("#");
    f.color(0xFF);
    f.put("..");
    f.color(console::normalAttribute);
    f.put("  > <&>");
    f.endLine();
    return f;
}

struct Schrift {
    std::vector<int> x;
    int y;
    std::string fill;
    std::string letters;
};

// The groups of letters of one grey, each letter with its place.
std::vector<Schrift> texte(const std::string& svg) {
    std::vector<Schrift> found;
    const std::regex group("<g fill=\"(#[0-9a-f]{6})\" text-anchor=\"middle\">(.*)</g>");
    const std::regex letter("<text x=\"([0-9]+)\" y=\"([0-9]+)\">([^<]*)</text>");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), group);
         it != std::sregex_iterator(); ++it) {
        Schrift s;
        s.fill = (*it)[1];
        const std::string inside = (*it)[2];
        for (auto l = std::sregex_iterator(inside.begin(), inside.end(), letter);
             l != std::sregex_iterator(); ++l) {
            s.x.push_back(std::stoi((*l)[1]));
            s.y = std::stoi((*l)[2]);
            s.letters += (*l)[3];
        }
        found.push_back(s);
    }
    return found;
}

int zelle(int spalte) {
    return watch::snapshotMargin + spalte * watch::snapshotCellWidth + watch::snapshotCellWidth / 2;
}

TEST(Snapshot, DrawsTheTerminalsOwnColoursBlackOnWhiteAndEveryColourAsItsGrey) {
    EXPECT_EQ(watch::snapshotColors(console::normalAttribute).letter, 0);
    EXPECT_EQ(watch::snapshotColors(console::normalAttribute).cell, 255);
    // Black on yellow, the step's cell: dark on light.
    EXPECT_EQ(watch::snapshotColors(0xE0).letter, 0);
    EXPECT_EQ(watch::snapshotColors(0xE0).cell, 240);
    // A free cell, white on white in the terminal: its dot black, as without colours.
    EXPECT_EQ(watch::snapshotColors(0xFF).letter, 0);
    EXPECT_EQ(watch::snapshotColors(0xFF).cell, 255);
    // Grey on grey, a wall: white letters on the grey.
    EXPECT_EQ(watch::snapshotColors(0x77).cell, 170);
    EXPECT_EQ(watch::snapshotColors(0x77).letter, 0);
    // Light red on black, a queen: her letter stands out light.
    EXPECT_EQ(watch::snapshotColors(0x0C).cell, 0);
    EXPECT_EQ(watch::snapshotColors(0x0C).letter, 136);
    for (int color = 0; color < 16; ++color) {
        for (int ground = 0; ground < 16; ++ground) {
            const watch::snapshotInk ink =
                watch::snapshotColors(static_cast<console::attribute>(ground << 4 | color));
            if (ground << 4 != 0 || color != 7) {
                EXPECT_GE(std::abs(ink.letter - ink.cell), 96) << ground << " " << color;
            }
        }
    }
}

TEST(Snapshot, PlacesEachLetterInItsCellAndEachGreyUnderItsCells) {
    const std::string svg = watch::frameSvg(beispiel(), "queens: Schritt 3");
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("<title>queens: Schritt 3</title>"), std::string::npos);
    // 14 columns and 2 lines.
    EXPECT_NE(svg.find("width=\"160\" height=\"60\""), std::string::npos);
    for (const char* outside : {"<script", "href", "<image", "<style", "onload"}) {
        EXPECT_EQ(svg.find(outside), std::string::npos) << outside;
    }
    const std::vector<Schrift> t = texte(svg);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].letters, "Schritt3");
    EXPECT_EQ(t[0].x, (std::vector<int>{zelle(0), zelle(1), zelle(2), zelle(3), zelle(4), zelle(5),
                                        zelle(6), zelle(8)}));
    EXPECT_EQ(t[0].fill, "#000000");
    EXPECT_EQ(t[0].y, watch::snapshotMargin + 15);
    EXPECT_EQ(t[1].letters, "D");
    EXPECT_EQ(t[1].x, std::vector<int>{zelle(1)});
    EXPECT_EQ(t[1].fill, "#888888");
    EXPECT_EQ(t[1].y, watch::snapshotMargin + watch::snapshotCellHeight + 15);
    // The step, the wall, the free cells and the rest have black letters: one run, each
    // letter in its cell, the blanks left out.
    EXPECT_EQ(t[2].letters, "&gt;1#..&gt;&lt;&amp;&gt;");
    EXPECT_EQ(t[2].x, (std::vector<int>{zelle(2), zelle(3), zelle(4), zelle(5), zelle(6), zelle(9),
                                        zelle(11), zelle(12), zelle(13)}));
    // The blocks: black under the queen's two cells, yellow's grey under the step, grey under
    // the wall; nothing under white cells.
    EXPECT_NE(svg.find("<rect x=\"10\" y=\"30\" width=\"20\" height=\"20\" fill=\"#000000\"/>"),
              std::string::npos);
    EXPECT_NE(svg.find("<rect x=\"30\" y=\"30\" width=\"20\" height=\"20\" fill=\"#f0f0f0\"/>"),
              std::string::npos);
    EXPECT_NE(svg.find("<rect x=\"50\" y=\"30\" width=\"10\" height=\"20\" fill=\"#aaaaaa\"/>"),
              std::string::npos);
}

class SnapshotFile : public InScratchDirectory {};

TEST_F(SnapshotFile, TakesTheNextNumberInsteadOfAnyFileThatIsThere) {
    write("queens-schritt-35.svg", "mein Bild\n");
    write("queens-schritt-35-2.svg", "noch eins\n");
    const watch::savedSnapshot s = watch::saveSnapshot(beispiel(), "queens-schritt-35", "t");
    EXPECT_EQ(s.error, "");
    EXPECT_EQ(s.name, "queens-schritt-35-3.svg");
    EXPECT_EQ(read("queens-schritt-35.svg"), "mein Bild\n");
    EXPECT_EQ(read("queens-schritt-35-2.svg"), "noch eins\n");
    EXPECT_NE(read("queens-schritt-35-3.svg").find("<svg"), std::string::npos);
    // A folder has a name as well.
    std::filesystem::create_directory(directory() / "maze-schritt-1.svg");
    EXPECT_EQ(watch::saveSnapshot(beispiel(), "maze-schritt-1", "t").name, "maze-schritt-1-2.svg");
    EXPECT_EQ(watch::saveSnapshot(beispiel(), "maze-schritt-2", "t").name, "maze-schritt-2.svg");
}

TEST_F(SnapshotFile, SaysWhyAPictureCannotBeWrittenAndMakesNothing) {
    const watch::savedSnapshot s = watch::saveSnapshot(beispiel(), "fehlt/queens-schritt-1", "t");
    EXPECT_EQ(s.error, "\"fehlt/queens-schritt-1.svg\" kann nicht geschrieben werden (den Ordner "
                       "gibt es nicht)");
    EXPECT_EQ(watch::writeSnapshot(beispiel(), "fehlt/bild.svg", "t", "queens"),
              "queens: \"fehlt/bild.svg\" kann nicht geschrieben werden (den Ordner gibt es "
              "nicht)");
    write("bild.svg", "alt\n");
    EXPECT_EQ(watch::writeSnapshot(beispiel(), "bild.svg", "t", "queens"), "");
    EXPECT_NE(read("bild.svg").find("<svg"), std::string::npos);
}

// The console::frame drawn by rsvg-convert: every cell's ground in its grey, ink in every cell that
// holds a letter, in the letter's grey, and none in a blank cell.
TEST_F(SnapshotFile, RendersAsTheTerminalShowsTheFrameCellByCell) {
    if (!svgRendererFound()) {
        GTEST_SKIP() << noSvgRenderer;
    }
    if (!pngReaderFound()) {
        GTEST_SKIP() << noPngReader;
    }
    const console::frame f = beispiel();
    ASSERT_EQ(watch::writeSnapshot(f, "bild.svg", "t", "queens"), "");
    ASSERT_TRUE(renderSvg("bild.svg", "bild.png"));
    RenderedPicture picture;
    ASSERT_TRUE(readPng("bild.png", picture));
    ASSERT_EQ(picture.width, 160);
    ASSERT_EQ(picture.height, 60);
    for (int row = 0; row < f.rows(); ++row) {
        const console::frame::line& l = f.lines()[static_cast<std::size_t>(row)];
        for (int column = 0; column < 14; ++column) {
            const bool inLine = column < static_cast<int>(l.text.size());
            const char c = inLine ? l.text[static_cast<std::size_t>(column)] : ' ';
            const watch::snapshotInk ink = watch::snapshotColors(
                inLine ? l.colors[static_cast<std::size_t>(column)] : console::normalAttribute);
            const int x0 = watch::snapshotMargin + column * watch::snapshotCellWidth;
            const int y0 = watch::snapshotMargin + row * watch::snapshotCellHeight;
            // The corner of a cell is its ground.
            EXPECT_NEAR(picture.at(x0, y0)[0], ink.cell, 2) << "row " << row << ", col " << column;
            int inked = 0;
            int nearest = 255;
            for (int y = y0; y < y0 + watch::snapshotCellHeight; ++y) {
                for (int x = x0; x < x0 + watch::snapshotCellWidth; ++x) {
                    const int v = picture.at(x, y)[0];
                    if (std::abs(v - ink.cell) > 40) {
                        ++inked;
                        nearest = std::min(nearest, std::abs(v - ink.letter));
                    }
                }
            }
            if (c == ' ') {
                EXPECT_EQ(inked, 0) << "ink in a blank, row " << row << ", col " << column;
            } else {
                EXPECT_GT(inked, 3) << "no '" << c << "' at row " << row << ", col " << column;
                EXPECT_LT(nearest, 30) << "'" << c << "' not in its grey";
            }
        }
    }
}

} // namespace
