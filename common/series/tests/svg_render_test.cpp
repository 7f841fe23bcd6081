// The SVG plot drawn by a real renderer, rsvg-convert, as a browser or a slide program would
// show it. Where the build found no renderer (the Windows build, or a machine without
// Debian's librsvg2-bin) or no PNG reader (libpng-dev), the tests say so and skip.
#include "common/series/svg.h"
#include "common/testing/rendered_svg.h"
#include "common/testing/scratch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

namespace {

const series::chart mazeChart{"Labyrinth", "Groesse k der Tasche", "Aufrufe von sucheWeg"};
const std::vector<series::point> mazeCalls{
    {2, 16}, {3, 90}, {4, 2124}, {5, 153760}, {6, 31811194}, {7, "abgebrochen nach 10 s"}};

class SeriesSvgRendered : public InScratchDirectory {
  protected:
    void SetUp() override {
        if (!svgRendererFound()) {
            GTEST_SKIP() << noSvgRenderer;
        }
    }

    // Renders the SVG into a PNG file of that name; true when the renderer took it.
    bool render(const std::string& svg, const std::string& png) const {
        write("plot.svg", svg);
        return renderSvg("plot.svg", png);
    }
};

TEST_F(SeriesSvgRendered, GivesAPictureOfItsSize) {
    ASSERT_TRUE(render(series::svgPlot(mazeChart, mazeCalls), "plot.png"));
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    ASSERT_TRUE(pngSize(read("plot.png"), width, height)) << "no PNG came out";
    EXPECT_EQ(width, static_cast<std::uint32_t>(series::svgWidth));
    EXPECT_EQ(height, static_cast<std::uint32_t>(series::svgHeight));
}

TEST_F(SeriesSvgRendered, DrawsTitleAxesAndMarksInGreysOnAWhiteGround) {
    if (!pngReaderFound()) {
        GTEST_SKIP() << noPngReader;
    }
    const std::string svg = series::svgPlot(mazeChart, mazeCalls);
    ASSERT_TRUE(render(svg, "plot.png"));
    RenderedPicture picture;
    ASSERT_TRUE(readPng("plot.png", picture));
    ASSERT_EQ(picture.width, series::svgWidth);
    ASSERT_EQ(picture.height, series::svgHeight);

    // Opaque everywhere, and no colour: black, greys and white only.
    int dark = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = picture.at(x, y);
            ASSERT_EQ(p[3], 255) << "transparent at " << x << "," << y;
            ASSERT_TRUE(p[0] == p[1] && p[1] == p[2]) << "coloured at " << x << "," << y;
            dark += p[0] < 128 ? 1 : 0;
        }
    }
    const int all = picture.width * picture.height;
    EXPECT_GT(dark, all / 200) << "hardly anything drawn";
    EXPECT_LT(dark, all / 5) << "far too much drawn";
    EXPECT_EQ(picture.at(5, 5)[0], 255) << "the ground is not white";

    // The title at the top, the y axis on the left, the x axis at the bottom of the plot.
    EXPECT_GT(picture.darkIn(300, 10, 500, 40), 50) << "no title";
    EXPECT_GT(picture.darkIn(98, 100, 102, 400), 250) << "no y axis";
    EXPECT_GT(picture.darkIn(150, 418, 700, 422), 500) << "no x axis";
    // A ring of ink round the centre of every mark the SVG places.
    const std::regex circle("<circle cx=\"([-0-9.]+)\" cy=\"([-0-9.]+)\"");
    int rings = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), circle);
         it != std::sregex_iterator(); ++it) {
        const int cx = static_cast<int>(std::stod((*it)[1]));
        const int cy = static_cast<int>(std::stod((*it)[2]));
        EXPECT_GT(picture.darkIn(cx - 5, cy - 5, cx + 5, cy + 5), 8)
            << "no mark at " << cx << "," << cy;
        ++rings;
    }
    EXPECT_EQ(rings, 5);
}

TEST_F(SeriesSvgRendered, DrawsMoreForMorePoints) {
    if (!pngReaderFound()) {
        GTEST_SKIP() << noPngReader;
    }
    ASSERT_TRUE(render(series::svgPlot(mazeChart, {}), "leer.png"));
    ASSERT_TRUE(render(series::svgPlot(mazeChart, mazeCalls), "voll.png"));
    RenderedPicture empty;
    RenderedPicture full;
    ASSERT_TRUE(readPng("leer.png", empty));
    ASSERT_TRUE(readPng("voll.png", full));
    const int emptyInk = empty.darkIn(0, 0, empty.width, empty.height);
    EXPECT_GT(emptyInk, 0) << "the empty plot has no axes";
    EXPECT_GT(full.darkIn(0, 0, full.width, full.height), emptyInk + 500);
}

// Two curves as a renderer draws them: greys only, ink at every point of both, and the
// legend between the title and the plot.
TEST_F(SeriesSvgRendered, DrawsBothCurvesOfAComparisonAndTheirLegend) {
    if (!pngReaderFound()) {
        GTEST_SKIP() << noPngReader;
    }
    series::chart vergleich = mazeChart;
    vergleich.curves = {"klassisch", "merken"};
    const std::vector<series::point> points{{2, 16, 0}, {2, 13, 1},       {4, 2124, 0},
                                            {4, 29, 1}, {6, 31811194, 0}, {6, 53, 1}};
    const std::string svg = series::svgPlot(vergleich, points);
    ASSERT_TRUE(render(svg, "plot.png"));
    RenderedPicture picture;
    ASSERT_TRUE(readPng("plot.png", picture));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = picture.at(x, y);
            ASSERT_TRUE(p[0] == p[1] && p[1] == p[2]) << "coloured at " << x << "," << y;
        }
    }
    const std::regex mark("<(circle cx|rect x)=\"([-0-9.]+)\" (cy|y)=\"([-0-9.]+)\"( r|"
                          " width=\"8\")");
    int marks = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), mark); it != std::sregex_iterator();
         ++it) {
        const bool square = (*it)[1] == "rect x";
        const int cx = static_cast<int>(std::stod((*it)[2])) + (square ? 4 : 0);
        const int cy = static_cast<int>(std::stod((*it)[4])) + (square ? 4 : 0);
        EXPECT_GT(picture.darkIn(cx - 5, cy - 5, cx + 5, cy + 5), 8)
            << "no mark at " << cx << "," << cy;
        ++marks;
    }
    // Six points and the two samples of the legend.
    EXPECT_EQ(marks, 8);
    EXPECT_GT(picture.darkIn(250, 44, 550, 60), 40) << "no legend";
}

} // namespace
